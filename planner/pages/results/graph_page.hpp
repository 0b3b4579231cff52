// Page 1, the graph page: the main window, whose creation starts the program and whose closing
// ends it. It shows the forecast as a graph and carries the plan-file commands.
#pragma once

#include <array>

#include "planner/pages/results/result_page.hpp"
#include "planner/views/draw_graph.hpp"
#include "planner/views/graph_state.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/image.hpp"

namespace pages {

class Tf1graph : public ResultPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(GraphPageNumber);

    Tf1graph(const ui::FormInit& init, Planner& planner);

    // The save question before New, Open, Exit and the close box of both result pages: false
    // when the user cancels, also when a plan still unnamed was to be saved and its save dialog
    // was cancelled.
    bool SaveFirst();
    // The save dialog of both result pages: true when a plan file was written.
    bool SaveCurrent();
    // Caption, forecast (unless it comes from the plan table page) and drawing.
    void RefreshGraphPage() { Refresh(); }
    // The graph of the forecast as it stands, shown in Image1.
    void DrawGraph();
    // New and Open show every series.
    void CheckAllSeries();
    // The drawing state the printouts share with the graph.
    views::GraphState& Drawing() { return graph_; }

    // Before every change of size: the stored width at start-up, the smallest size, the
    // small-screen height, and the series check boxes kept at the bottom edge.
    void FormCanResize(int& newWidth, int& newHeight, bool& resize);

    void PrintGraph1Click();
    void SaveBitmap1Click();
    void CheckBox3Click();

    ui::Image& Image1;
    ui::CheckBox& CheckBox3;
    ui::CheckBox& CheckBox4;
    ui::CheckBox& CheckBox5;
    ui::CheckBox& CheckBox6;
    ui::CheckBox& CheckBox7;
    ui::CheckBox& CheckBox8;
    ui::CheckBox& CheckBox9;
    ui::CheckBox& CheckBox10;
    ui::MenuItem& DollarsInflationAdjusted1;

  protected:
    void ShowForecast() override { DrawGraph(); }
    void ShowRefreshed() override { DrawGraph(); }
    void FormCreate() override;
    void FormCloseQuery(bool& canClose) override;
    void FormClose() override;

  private:
    // The menu bar in its order; returns the Dollars item, which comes last.
    ui::MenuItem& AddMenus();
    // The check box of series s is element s - 1.
    std::array<ui::CheckBox*, 8> SeriesBoxes() const;
    views::GraphInputs Inputs() const;

    views::GraphState graph_;
    // While New and Open switch every series on, the graph is drawn once afterwards.
    bool checkingAll_ = false;
};

}  // namespace pages

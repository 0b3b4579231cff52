// Page 2, the plan table page: the forecast as a table of one row a year, with the plan-file
// commands of the graph page, the printed plan and the clipboard.
#pragma once

#include "planner/pages/results/result_page.hpp"
#include "platform/ui/string_grid.hpp"

namespace pages {

class Tf2plan : public ResultPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(PlanPageNumber);

    Tf2plan(const ui::FormInit& init, Planner& planner);

    // Caption, forecast (unless it comes from the graph page), the money cells, and the row
    // count and age column of person 1's years until 90.
    void RefreshPlanPage() { Refresh(); }
    // The fifteen money cells of every forecast year, in the dollars the forecast holds.
    void FillPlanGrid();

    void PrintPlan1Click();
    // The selected cells as tab-separated lines, each ended by CR LF; the selection then
    // collapses to its top-left cell.
    void CopySelection1Click();
    // Every row, titles first, all eighteen cells each.
    void CopyAll1Click();

    ui::StringGrid& sgrid;
    ui::MenuItem& Curr1;

  protected:
    void ShowForecast() override { FillPlanGrid(); }
    void ShowRefreshed() override;
    // The size from the settings within its limits (the smallest size wins where they cross),
    // and the table's columns and titles.
    void FormCreate() override;

  private:
    // The menu bar in its order; returns the Dollars item, which comes last.
    ui::MenuItem& AddMenus();
    void SetupPlanGrid();
    // Every change of size, within the limits (the largest height wins where they cross).
    void FormResize();
    void UpdatePlanMaxHeight();

    // Set while the creation sizes the window, whose resizing handler then keeps out.
    bool PlanCreating = false;
};

}  // namespace pages

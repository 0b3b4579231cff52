// The graph page and the plan table page: the two views of the forecast. They share the
// plan-file commands and the dollar mode, which both show and either may switch.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "planner/pages/frame/page.hpp"
#include "platform/ui/dialog_service.hpp"

namespace pages {

class ResultPage : public Page {
  public:
    using Page::Page;

    // Caption, forecast (unless the page comes from the other view, which left it computed and
    // in the mode shown) and the page's view of it. A forecast that faults shows its box and
    // then the plan as far as its forecast goes, so the command that refreshed goes on.
    void Refresh();
    // The dollar mode of the program state: whether both views show inflation-adjusted dollars.
    bool InflationAdjusted() const;

    // The plan-file commands; the graph page asks the save question and runs the save dialog.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Exit1Click();
    // Switches the mode on both views' Dollars items, converts the forecast in place and shows
    // it again on this page; the other view shows it when it is next shown.
    void DollarsClick();

  protected:
    // "&File" with New, Open and Save, then the page's own items, then Exit; New, Open, Save
    // and Exit carry Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Q.
    void AddFileMenu(const std::function<void(ui::MenuItem& file)>& ownItems);
    // The page's print item in its File menu, with Ctrl+P.
    static ui::MenuItem& AddPrintItem(ui::MenuItem& file, std::string name, std::string caption);
    // The Dollars item at the end of the menu bar, checked as the program starts.
    ui::MenuItem& AddDollarsItem(std::string name);
    // The page's view of the forecast as it stands: the graph, or the table's money cells.
    virtual void ShowForecast() = 0;
    // What the refresh shows once the forecast is computed: the graph, or the table with its
    // Dollars caption, money cells, row count and ages.
    virtual void ShowRefreshed() = 0;
    // Both Dollars items show the dollar mode: checked for inflation-adjusted dollars, or else
    // naming the calendar year in force, which the assumptions page may have changed.
    void ShowDollarMode();

    void FillPage() override { Refresh(); }
    void FormActivate() override;

  private:
    bool FromOtherView() const;
    // Every road that shows the plan on a result page: activation, New, Open and Save.
    void ShowPlan(bool recalculate);
    void RecalculateInShownMode();
    // The view of a plan that New or Open just made: recomputed once, every series switched on.
    void ShowNewPlan();
    std::array<ui::MenuItem*, 2> DollarItems() const;
};

// The open and save dialogs of a plan file: in the folder of the plan's file, its base name.
ui::FileDialogOptions PlanFileDialog(std::string title, const Planner& planner);

}  // namespace pages

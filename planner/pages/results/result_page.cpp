// The commands and the dollar mode that the graph and plan table pages share.
#include "planner/pages/results/result_page.hpp"

#include <optional>

#include "planner/engine/dollar_mode.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/results/graph_page.hpp"
#include "planner/pages/results/plan_page.hpp"
#include "planner/plan/caption_rule.hpp"
#include "planner/plan/default_plan.hpp"
#include "platform/ui/application.hpp"

namespace pages {

namespace {

constexpr const char* InflationAdjustedCaption = "&Dollars(Inflation Adjusted)";

std::string CurrentYearCaption(const plan::Plan& plan) {
    return "&Dollars(Current " + std::to_string(plan.CalendarYear) + ")";
}

}  // namespace

ui::FileDialogOptions PlanFileDialog(std::string title, const Planner& planner) {
    return {.Title = std::move(title),
            .Filter = "Plan Files|*.plan",
            .DefaultExt = "plan",
            .InitialDir = planner.State.PlanFolder,
            .FileName = std::string(plan::PlanBaseName(planner.Plan.PlanFileName)),
            .OverwritePrompt = false};
}

bool ResultPage::InflationAdjusted() const {
    return Owner().State.Dollars == DollarMode::InflationAdjusted;
}

void ResultPage::New1Click() {
    Planner& owner = Owner();
    if (!owner.f1graph().SaveFirst()) return;
    plan::ClearForecast(owner.Forecast);
    owner.NewPlan();
    owner.SaveSettings(Top(), Left());
    ShowNewPlan();
}

void ResultPage::Open1Click() {
    Planner& owner = Owner();
    if (!owner.f1graph().SaveFirst()) return;
    const std::optional<std::string> path =
        App().ExecuteOpenDialog(PlanFileDialog("Open Plan File", owner));
    if (!path) return;
    // A file that fails to load leaves the plan as it was, its file included; a name that
    // does not exist yet keeps the plan's values in that new file.
    if (!owner.OpenPlanFile(*path)) owner.NamePlanFile(*path);
    ShowNewPlan();
    // The plan is shown even when the settings key has gone and this raises its error.
    owner.SaveSettings(Top(), Left());
}

void ResultPage::Save1Click() {
    if (!Owner().f1graph().SaveCurrent()) return;
    Refresh();
    Owner().SaveSettings(Top(), Left());
}

void ResultPage::Exit1Click() {
    if (!Owner().f1graph().SaveFirst()) return;
    Owner().ExitProgram(Top(), Left());
}

void ResultPage::Refresh() { ShowPlan(!FromOtherView()); }

void ResultPage::ShowNewPlan() {
    // In current-year dollars both Dollars items name the new plan's year, which the figures
    // are then in.
    ShowDollarMode();
    Owner().f1graph().CheckAllSeries();
    // Recomputed once, whichever page the user came from.
    ShowPlan(true);
}

void ResultPage::ShowPlan(bool recalculate) {
    ApplyCaption();
    // A forecast that faults ends neither the command nor the view: after the fault's box the
    // page shows the plan as far as its forecast goes, and a Save still reaches the settings.
    if (recalculate) App().RunGuarded([this] { RecalculateInShownMode(); });
    ShowRefreshed();
}

void ResultPage::DollarsClick() {
    Planner& owner = Owner();
    if (InflationAdjusted()) {
        owner.State.Dollars = DollarMode::CurrentYear;
        ShowDollarMode();
        engine::DeflateForecast(owner.Plan, owner.Forecast);
    } else {
        owner.State.Dollars = DollarMode::InflationAdjusted;
        ShowDollarMode();
        engine::InflateForecast(owner.Plan, owner.Forecast);
    }
    ShowForecast();
}

void ResultPage::AddFileMenu(const std::function<void(ui::MenuItem& file)>& ownItems) {
    ui::MenuItem& file = MainMenu1.Add("File1", "&File");
    const auto add = [&file](std::string name, std::string caption, char key) -> ui::MenuItem& {
        ui::MenuItem& item = file.Add(std::move(name), std::move(caption));
        item.SetShortCut(ui::CtrlKey(key));
        return item;
    };
    add("New1", "&New", 'N').OnClick = [this] { New1Click(); };
    add("Open1", "&Open", 'O').OnClick = [this] { Open1Click(); };
    add("Save1", "&Save", 'S').OnClick = [this] { Save1Click(); };
    ownItems(file);
    add("Exit1", "E&xit", 'Q').OnClick = [this] { Exit1Click(); };
}

ui::MenuItem& ResultPage::AddPrintItem(ui::MenuItem& file, std::string name, std::string caption) {
    ui::MenuItem& print = file.Add(std::move(name), std::move(caption));
    print.SetShortCut(ui::CtrlKey('P'));
    return print;
}

ui::MenuItem& ResultPage::AddDollarsItem(std::string name) {
    ui::MenuItem& dollars = MainMenu1.Add(std::move(name), InflationAdjustedCaption);
    dollars.SetChecked(true);
    dollars.OnClick = [this] { DollarsClick(); };
    return dollars;
}

void ResultPage::ShowDollarMode() {
    const bool inflationAdjusted = InflationAdjusted();
    const std::string caption =
        inflationAdjusted ? InflationAdjustedCaption : CurrentYearCaption(Owner().Plan);
    for (ui::MenuItem* item : DollarItems()) {
        item->SetChecked(inflationAdjusted);
        item->SetCaption(caption);
    }
}

void ResultPage::FormActivate() {
    ShowDollarMode();
    Page::FormActivate();
}

bool ResultPage::FromOtherView() const {
    const int other = Number() == GraphPageNumber ? PlanPageNumber : GraphPageNumber;
    return Owner().State.PreviousPage == other;
}

void ResultPage::RecalculateInShownMode() {
    Planner& owner = Owner();
    const auto convert = [&] {
        if (!InflationAdjusted()) engine::DeflateForecast(owner.Plan, owner.Forecast);
    };
    try {
        owner.Recalculate();
    } catch (...) {
        // The years before a fault stay and are shown: they too are in the mode the Dollars
        // items name, so that a later switch converts them once.
        convert();
        throw;
    }
    convert();
}

std::array<ui::MenuItem*, 2> ResultPage::DollarItems() const {
    return {&Owner().f1graph().DollarsInflationAdjusted1, &Owner().f2plan().Curr1};
}

}  // namespace pages

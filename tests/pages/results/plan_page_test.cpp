// The plan table page: the table's text, the clipboard, when the forecast is recomputed and
// converted, the dollar mode shared with the graph page, sizing, the plan-file commands and
// printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "planner/engine/dollar_mode.hpp"
#include "planner/pages/pages.hpp"
#include "planner/plan/number_text.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/gfx/recording_bitmap.hpp"
#include "tests/support/forecast_effect.hpp"
#include "tests/support/headless_planner.hpp"
#include "tests/support/menu_item.hpp"
#include "tests/support/stored_settings.hpp"

namespace {

using namespace pages;
using test_support::ForecastEffect;
using test_support::HeadlessPlanner;
using test_support::Item;
using test_support::MarkedPlan;
using test_support::RememberedPlan;
using test_support::Settings;
using test_support::TestMachine;

// Asked while the sample plan, file Double.plan, is loaded.
const std::string SampleQuestion = "Do you first want to save [Double.plan]?";

// Joins the cells with tabs and ends the line with CR LF, as the copied table does. A tab goes
// before a cell only when the text so far is not empty, so a leading empty cell would add no tab.
// Every line here starts with a non-empty cell, and Line({"a", "", "b"}) gives "a\t\tb\r\n".
std::string Line(std::initializer_list<const char*> cells) {
    std::string line;
    for (const char* cell : cells) line += (line.empty() ? "" : "\t") + std::string(cell);
    return line + "\r\n";
}

// Eighteen titles; the two empty ones are the narrow spacer columns, each 10 wide in the grid.
const std::string TitleLine =
    Line({"Age1", "   Net Worth", "Tax Deferred", "Taxable Invest", "   Property", " Mortgage",
          " Other Debt", "", "  Expenses", "Income Taxes", "Property Tax", "", "   Income",
          " Salaries", " Pensions", "Social Security", "Invest Return", " Distribution"});

// The sample plan started; the plan page reached from the graph page.
class PlanPageTest : public testing::Test {
  protected:
    // The plan page is entered from the graph page, so at the start PreviousPage names the graph
    // page.
    PlanPageTest() : program(machine) {
        machine.PlaceSamplePlan();
        program.Start();
        graph().LeaveTo(PlanPageNumber);
    }
    Tf1graph& graph() { return program.Planner().f1graph(); }
    Tf2plan& page() { return program.Planner().f2plan(); }
    Planner& planner() { return program.Planner(); }

    // Person 1 at age1 with a forecast of the fixture's own: in year r every shown field of
    // table column c holds c * 1000 * 1.1^(r - 1), net worth negative, at 10 % inflation. The
    // page shows it as it comes from the graph page, without recomputing.
    void ShowFixture(int age1) {
        // Age1 sets the table's length: one row for each age up to 90.
        planner().Plan.Age1 = age1;
        planner().Plan.InflationRate = 10;
        // Cleared first, so every year the loop does not reach stays all zero.
        planner().Forecast = plan::Forecast{};
        rtl::Int64 factor = 1000;
        // At most three years, and none past age 90: age1 90 fills year 1 only, age1 88 fills
        // years 1 to 3.
        for (int r = 1; r <= 91 - age1 && r <= 3; ++r) {
            plan::ForecastYear& y = planner().Forecast[r];
            // Commas join the assignments into one statement per line; column 1 is negated so net
            // worth shows in parentheses.
            y.NetWorth = -1 * factor, y.TaxDeferred = 2 * factor, y.Taxable = 3 * factor;
            y.Property = 4 * factor, y.Mortgage = 5 * factor, y.OtherDebt = 6 * factor;
            y.Expenses = 8 * factor, y.IncomeTaxes = 9 * factor, y.PropertyTax = 10 * factor;
            y.Income = 12 * factor, y.Salaries = 13 * factor, y.Pensions = 14 * factor;
            y.SocialSecurity = 15 * factor, y.InvestReturn = 16 * factor;
            y.Distribution = 17 * factor;
            // Grows by 10 % in whole numbers: 1000, 1100, then 1210, all exact.
            factor = factor * 11 / 10;
        }
        // Coming from the graph page, the page shows the forecast as set here without recomputing
        // it.
        ShowAgainFromTheGraph();
    }
    // Leaving to the graph page and back records the graph page as the previous one.
    void ShowAgainFromTheGraph() {
        page().LeaveTo(GraphPageNumber);
        graph().LeaveTo(PlanPageNumber);
    }
    // The clipboard is read after the Copy All menu item has been clicked.
    std::string CopiedAll() {
        Item(page(), "CopyAll1").UserClick();
        return program.Clipboard.Held;
    }

    // Declared before program so it exists when the program is built from it.
    TestMachine machine;
    HeadlessPlanner program;
};

// Year 1 at age 88. Every later row repeats these cells after its age when shown in current-year
// dollars.
const std::string Year1 = Line({"88", "(-$1,000)", "$2,000", "$3,000", "$4,000", "$5,000", "$6,000",
                                "", "$8,000", "$9,000", "$10,000", "", "$12,000", "$13,000",
                                "$14,000", "$15,000", "$16,000", "$17,000"});

TEST_F(PlanPageTest, MenusAndTableAsDesigned) {
    std::vector<std::string> bar;
    for (const auto& item : page().MainMenu1.Items()) bar.push_back(item->Caption());
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Setup", "&Graph", "&Copy", "&Window",
                                             "&Dollars(Inflation Adjusted)"}));
    std::vector<std::string> file, copy;
    for (const auto& item : Item(page(), "File1").Items()) file.push_back(item->Name());
    for (const auto& item : Item(page(), "Copy1").Items()) copy.push_back(item->Caption());
    EXPECT_EQ(file, (std::vector<std::string>{"New1", "Open1", "Save1", "PrintPlan1", "Exit1"}));
    EXPECT_EQ(copy, (std::vector<std::string>{"Copy &Selection", "Copy &All"}));
    // Checked means inflation-adjusted mode, which the page starts in; the menu bar caption says
    // the same.
    EXPECT_TRUE(page().Curr1.Checked());
    EXPECT_EQ(page().HelpContext(), 500);

    const ui::StringGrid& grid = page().sgrid;
    EXPECT_EQ(grid.ColCount(), 18);
    EXPECT_EQ(grid.DefaultRowHeight(), 19);
    EXPECT_EQ(grid.Color(), ui::clAqua);
    EXPECT_EQ(grid.FixedColor(), ui::clYellow);
    // The grid fills the page's client width.
    EXPECT_EQ(grid.Width(), page().ClientWidth());
    const int widths[] = {35, 92, 84, 92, 82, 75, 75, 10, 75, 90, 82, 10, 70, 70, 75, 95, 85, 81};
    for (int col = 0; col < 18; ++col) EXPECT_EQ(grid.ColWidth(col), widths[col]) << col;
}

TEST_F(PlanPageTest, TheTableInBothDollarModesCopiedWhole) {
    ShowFixture(88);
    // One title row plus the three years from 88 to 90.
    EXPECT_EQ(page().sgrid.RowCount(), 4);
    const std::string inflated = TitleLine + Year1 +
                                 Line({"89", "(-$1,100)", "$2,200", "$3,300", "$4,400", "$5,500",
                                       "$6,600", "", "$8,800", "$9,900", "$11,000", "", "$13,200",
                                       "$14,300", "$15,400", "$16,500", "$17,600", "$18,700"}) +
                                 Line({"90", "(-$1,210)", "$2,420", "$3,630", "$4,840", "$6,050",
                                       "$7,260", "", "$9,680", "$10,890", "$12,100", "", "$14,520",
                                       "$15,730", "$16,940", "$18,150", "$19,360", "$20,570"});
    EXPECT_EQ(CopiedAll(), inflated);

    // Every year in the dollars of the first.
    page().Curr1.UserClick();
    std::string current = TitleLine + Year1;
    // substr(2) drops the two age characters "88" from Year1, keeping its leading tab.
    for (const char* age : {"89", "90"}) current += age + Year1.substr(2);
    EXPECT_EQ(CopiedAll(), current);
    // Switching back restores the inflation-adjusted table exactly, with no rounding drift.
    page().Curr1.UserClick();
    EXPECT_EQ(CopiedAll(), inflated);
}

TEST_F(PlanPageTest, AYoungPersonOnesTableRunsToNinety) {
    ShowFixture(30);
    // Sixty-one years from age 30 to 90, plus the title row.
    ASSERT_EQ(page().sgrid.RowCount(), 62);
    const std::string all = CopiedAll();
    EXPECT_EQ(all.substr(0, TitleLine.size() + Year1.size()), TitleLine + "30" + Year1.substr(2));
    // A forecast that ended early, as a fault ends it, shows its later years as 0.
    const std::string last = Line({"90", "$0", "$0", "$0", "$0", "$0", "$0", "", "$0", "$0", "$0",
                                   "", "$0", "$0", "$0", "$0", "$0", "$0"});
    EXPECT_EQ(all.substr(all.size() - last.size()), last);
    // Counts the CR LF pairs: the title plus 61 years, each ending in one.
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = all.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 62u);
}

TEST_F(PlanPageTest, CopySelectionGivesTheSelectedCellsAndCollapsesTheSelection) {
    struct Row {
        const char* name;
        ui::GridRect selection;  // none: the current cell as the page starts
        std::string text;
        ui::GridRect after;
    };
    // Field order is left, top, right, bottom; row 1 and column 1 are the first cell outside the
    // fixed row and column.
    const ui::GridRect start{1, 1, 1, 1};
    const Row rows[] = {
        {"no selection made", start, "(-$1,000)\r\n", start},
        {"2 columns by 3 rows",
         {2, 1, 3, 3},
         "$2,000\t$3,000\r\n$2,200\t$3,300\r\n$2,420\t$3,630\r\n",
         {2, 1, 2, 1}},
        // The grid holds a selection out of the fixed row: the titles are never copied.
        {"from the fixed row", {16, 0, 17, 1}, "$16,000\t$17,000\r\n", {16, 1, 16, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture is rebuilt for every row so each selection starts from the same table.
        ShowFixture(88);
        page().sgrid.SetSelection(row.selection);
        Item(page(), "CopySelection1").UserClick();
        EXPECT_EQ(program.Clipboard.Held, row.text);
        EXPECT_EQ(page().sgrid.Selection(), row.after);
        // Puts the current cell back for the next row's "no selection" case.
        page().sgrid.SetCurrentCell(1, 1);
    }
}

TEST_F(PlanPageTest, CopyAllMakesTheFirstYearsNetWorthCurrentAndAnOldClipboardGoes) {
    ShowFixture(90);
    program.Clipboard.Held = "old";
    // A selection made before Copy All must not limit the copy, and it collapses to cell (1, 1)
    // afterward.
    page().sgrid.SetSelection({3, 1, 5, 1});
    // Two lines: the titles and the one year.
    EXPECT_EQ(CopiedAll(), TitleLine + "90" + Year1.substr(2));
    EXPECT_EQ(page().sgrid.Selection(), (ui::GridRect{1, 1, 1, 1}));
    // Also from a later year of a longer table.
    ShowFixture(88);
    page().sgrid.SetSelection({3, 2, 5, 3});
    CopiedAll();
    EXPECT_EQ(page().sgrid.Selection(), (ui::GridRect{1, 1, 1, 1}));
}

TEST_F(PlanPageTest, AClipboardThatCannotBeOpenedIsReportedAndTheProgramGoesOn) {
    // Opening the clipboard fails: both copy commands must report it in an error box, and the page
    // stays up.
    program.Clipboard.Unavailable = true;
    program.Messages.Expect(ui::MessageKind::Error, "Cannot open clipboard", ui::MessageButton::OK);
    Item(page(), "CopyAll1").UserClick();
    program.Messages.Expect(ui::MessageKind::Error, "Cannot open clipboard", ui::MessageButton::OK);
    Item(page(), "CopySelection1").UserClick();
    EXPECT_TRUE(page().Visible());
    EXPECT_FALSE(program.App.Terminated());
}

TEST_F(PlanPageTest, RowsAndAgesFollowAge1AndHugeAmountsWidenNothing) {
    ShowFixture(30);
    // At age1 30, row 61 is age 90; the extreme values test formatting at the ends of the 64-bit
    // range.
    planner().Forecast[61].NetWorth = std::numeric_limits<std::int64_t>::min();
    planner().Forecast[61].TaxDeferred = std::numeric_limits<std::int64_t>::max();
    ShowAgainFromTheGraph();
    const ui::StringGrid& grid = page().sgrid;
    EXPECT_EQ(grid.Cell(1, 61), "(-$9,223,372,036,854,775,808)");
    EXPECT_EQ(grid.Cell(2, 61), "$9,223,372,036,854,775,807");
    // The widths stay at their designed values however long the text is.
    EXPECT_EQ(grid.ColWidth(1), 92);
    EXPECT_EQ(grid.ColWidth(2), 84);

    // Shortening the table keeps row count at 4, but cells past it are not cleared.
    planner().Plan.Age1 = 88;
    ShowAgainFromTheGraph();
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cell(0, 3), "90");
    EXPECT_EQ(grid.Cell(0, 4), "");
    EXPECT_EQ(grid.Cell(0, 61), "");
    // Row count drops, yet this cell still holds what was shown before.
    EXPECT_EQ(grid.Cell(2, 61), "$9,223,372,036,854,775,807");  // kept, out of sight

    planner().Plan.Age1 = 30;
    ShowAgainFromTheGraph();
    EXPECT_EQ(grid.RowCount(), 62);
    // Each row's age is 29 plus its row number, from 30 to 90.
    for (int row = 1; row <= 61; ++row) EXPECT_EQ(grid.Cell(0, row), std::to_string(29 + row));
    // The spacer columns stay empty.
    EXPECT_EQ(grid.Cell(7, 1), "");
    EXPECT_EQ(grid.Cell(11, 61), "");
}

TEST_F(PlanPageTest, ResizingKeepsTheLimitsTheLargestLast) {
    struct Row {
        int age1, width, height, expectedWidth, expectedHeight;
    };
    // The width is held between 506 and 1340 and the height is at least 574; the age-based
    // maximum, 20 * (90 - age1) + 130, is applied last and wins. Age1 30 gives a maximum of 1330,
    // which caps 1500.
    const Row rows[] = {
        {30, 1600, 700, 1340, 700},
        {30, 400, 300, 506, 574},
        {30, 900, 1500, 900, 1330},
        // 20 * (90 - 70) + 130 = 530 is below the smallest height, and wins.
        {70, 700, 1000, 700, 530},
        {70, 700, 300, 700, 530},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.age1) + ": " + std::to_string(row.width) + " x " +
                     std::to_string(row.height));
        // The maximum height follows the plan's Age1 at the moment of the resize.
        planner().Plan.Age1 = row.age1;
        page().UserResize(row.width, row.height);
        EXPECT_EQ(page().Width(), row.expectedWidth);
        EXPECT_EQ(page().Height(), row.expectedHeight);
        // The size kept in the planner's state matches the page after the limits.
        EXPECT_EQ(planner().State.PlanWidth, row.expectedWidth);
        EXPECT_EQ(planner().State.PlanHeight, row.expectedHeight);
        EXPECT_EQ(planner().State.PlanMaxHeight, 20 * (90 - row.age1) + 130);
    }
}

TEST(PlanPageCreation, TheSmallestSizeWinsOverTheStoredOne) {
    TestMachine machine;
    plan::Plan old = MarkedPlan("Old");
    old.Age1 = 70;
    const std::string path = machine.WritePlan(machine.ProgramFolder(), "Old.plan", old);
    // Stores a plan-page size below the smallest allowed, before the program starts.
    os::Registry registry = Settings(true);
    for (const auto& [name, value] : {std::pair{"myTop", 20},
                                      {"myLeft", 20},
                                      {"myHeight", 500},
                                      {"myWidth", 400},
                                      {"myHeightg", 574},
                                      {"myWidthg", 506}})
        registry.WriteInteger(name, value);
    // Points startup at the age-70 plan, whose maximum height is 530.
    registry.WriteString("PathFileName", path);
    HeadlessPlanner program(machine);
    program.Start();
    // At creation the smallest size wins, even over the age-based maximum: 574 against 530.
    EXPECT_EQ(program.Planner().f2plan().Width(), 506);
    EXPECT_EQ(program.Planner().f2plan().Height(), 574);
    EXPECT_EQ(program.Planner().State.PlanMaxHeight, 530);
}

// Each move against the forecast it leaves and whether the table shows it afresh. A marker in
// year 1, which no conversion changes, shows whether the engine ran.
TEST(PlanPageModesTest, RecomputeConvertAndRefillExactlyWhereTheMoveAsks) {
    using Move = std::function<void(HeadlessPlanner&, TestMachine&)>;
    // Like the graph page's rows, but for the plan page, where the table cell must show whether it
    // was filled again.
    struct Row {
        const char* move;
        bool currentYear;  // the mode before the move
        int previousPage;
        Move act;
        ForecastEffect effect;
        // Whether cell (1, 1) is overwritten from the forecast, replacing the "shown before" text
        // written into it.
        bool refilled;
    };
    const auto plan = [](HeadlessPlanner& p) -> Tf2plan& { return p.Planner().f2plan(); };
    const Move showAgain = [&](HeadlessPlanner& p, TestMachine&) {
        plan(p).Hide();
        plan(p).Show();
    };
    // The same click converts either way; the starting mode picks whether the effect is Deflated
    // or Inflated.
    const Move toggle = [&](HeadlessPlanner& p, TestMachine&) { plan(p).Curr1.UserClick(); };
    const Move newPlan = [&](HeadlessPlanner& p, TestMachine&) {
        p.Messages.Expect(ui::MessageKind::Warning, SampleQuestion, ui::MessageButton::No);
        Item(plan(p), "New1").UserClick();
    };
    const Move open = [&](HeadlessPlanner& p, TestMachine& m) {
        p.Messages.Expect(ui::MessageKind::Warning, SampleQuestion, ui::MessageButton::No);
        p.Dialogs.ExpectOpen(m.WritePlan(m.OtherFolder(), "Opened.plan", MarkedPlan("O")));
        Item(plan(p), "Open1").UserClick();
    };
    const Move save = [&](HeadlessPlanner& p, TestMachine& m) {
        p.Dialogs.ExpectSave(m.ProgramFolder() + "Saved.plan");
        Item(plan(p), "Save1").UserClick();
    };
    // Plan1 on one page leads to the other page; going there and back must not recompute.
    const Move toTheGraphAndBack = [&](HeadlessPlanner& p, TestMachine&) {
        Item(plan(p), "Plan1").UserClick();
        Item(p.Planner().f1graph(), "Plan1").UserClick();
    };
    // Save recomputes only after a data page; New and Open recompute after any page.
    const Row rows[] = {
        {"shown from a data page", false, 3, showAgain, ForecastEffect::Recomputed, true},
        {"shown from a data page in current-year mode", true, 3, showAgain,
         ForecastEffect::Recomputed, true},
        {"shown from the graph page", true, 1, showAgain, ForecastEffect::Untouched, true},
        {"to the graph page and back", true, 3, toTheGraphAndBack, ForecastEffect::Untouched, true},
        {"back from About", true, 3,
         [&](HeadlessPlanner& p, TestMachine&) {
             Item(plan(p), "About1").UserClick();
             p.Planner().f20about().UserClose();
         },
         ForecastEffect::Untouched, false},
        {"New after the graph page", true, 1, newPlan, ForecastEffect::Recomputed, true},
        {"New after a data page", false, 3, newPlan, ForecastEffect::Recomputed, true},
        {"Open after the graph page", true, 1, open, ForecastEffect::Recomputed, true},
        {"Save after the graph page", true, 1, save, ForecastEffect::Untouched, true},
        {"Save after a data page", true, 3, save, ForecastEffect::Recomputed, true},
        {"to current-year dollars", false, 3, toggle, ForecastEffect::Deflated, true},
        {"to inflation-adjusted dollars", true, 1, toggle, ForecastEffect::Inflated, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move);
        TestMachine machine;
        machine.PlaceSamplePlan();
        HeadlessPlanner program(machine);
        program.Start();
        // Every row's plan page is first reached from the graph page.
        program.Planner().f1graph().LeaveTo(PlanPageNumber);
        Tf2plan& page = plan(program);
        if (row.currentYear) page.Curr1.Click();
        program.Planner().State.PreviousPage = row.previousPage;
        plan::Forecast& forecast = program.Planner().Forecast;
        forecast[1].NetWorth = test_support::ForecastMarker;
        // Text no refill would keep, so a refill shows as this cell changing.
        page.sgrid.SetCell(1, 1, "shown before");
        const plan::Forecast before = forecast;

        row.act(program, machine);

        test_support::ExpectForecastEffect(program, before, row.effect, row.currentYear);
        // Refilled rows show the forecast's formatted net worth; otherwise the old text stays.
        EXPECT_EQ(page.sgrid.Cell(1, 1),
                  row.refilled ? plan::FormatDollars(forecast[1].NetWorth) : "shown before");
        // Cell (3, 2) is written at setup and not overwritten, so it must always match the
        // forecast's year 2 Taxable.
        EXPECT_EQ(page.sgrid.Cell(3, 2), plan::FormatDollars(forecast[2].Taxable));
    }
}

TEST_F(PlanPageTest, TheDollarModeSwitchedOnOnePageShowsOnTheOther) {
    const std::string current =
        "&Dollars(Current " + std::to_string(planner().Plan.CalendarYear) + ")";
    // Switching on the plan page updates the graph page's item too: both unchecked, both naming
    // the year.
    page().Curr1.UserClick();
    for (ui::MenuItem* item : {&page().Curr1, &graph().DollarsInflationAdjusted1}) {
        EXPECT_FALSE(item->Checked());
        EXPECT_EQ(item->Caption(), current);
    }
    // The graph shows the table's current-year figures without converting them again.
    const plan::Forecast shown = planner().Forecast;
    // Going to the graph page must leave the current-year forecast as it was.
    Item(page(), "Plan1").UserClick();
    EXPECT_TRUE(planner().Forecast == shown);

    // Switching back on the graph page, then returning, shows inflation-adjusted figures on both
    // pages.
    graph().DollarsInflationAdjusted1.UserClick();
    Item(graph(), "Plan1").UserClick();
    for (ui::MenuItem* item : {&page().Curr1, &graph().DollarsInflationAdjusted1}) {
        EXPECT_TRUE(item->Checked());
        EXPECT_EQ(item->Caption(), "&Dollars(Inflation Adjusted)");
    }
    EXPECT_EQ(page().sgrid.Cell(1, 2), plan::FormatDollars(planner().Forecast[2].NetWorth));
}

TEST_F(PlanPageTest, NewStartsTheDefaultPlanWithEverySeriesAndTheCaption) {
    // One series turned off, to check that New turns every series back on.
    graph().CheckBox6.SetChecked(false);
    planner().Plan.PlanFileName = "Mein Plän 2.plan";
    ShowAgainFromTheGraph();
    // The caption shows the file name without its extension.
    EXPECT_EQ(page().Caption(), "Plan Page [ Mein Plän 2 ]");
    program.Messages.Expect(ui::MessageKind::Warning,
                            "Do you first want to save [Mein Plän 2.plan]?", ui::MessageButton::No);
    Item(page(), "New1").UserClick();
    EXPECT_EQ(page().Caption(), "Plan Page [ JohnSmith ]");
    EXPECT_TRUE(graph().CheckBox6.Checked());
    // New's plan shows one row per age up to 90, plus the title row.
    EXPECT_EQ(page().sgrid.RowCount(), 92 - planner().Plan.Age1);
}

// A damaged file: its error is shown, and the plan, its name and the table stay.
TEST_F(PlanPageTest, AFailedOpenKeepsThePlanAndTheTable) {
    const std::string broken = machine.OtherFolder() + "Broken.plan";
    std::ofstream(broken, std::ios::binary) << "Broken.plan\r\n1\r\nnot a number\r\n";
    std::string error;
    try {
        plan::Plan plan;
        plan::EngineWorking working;
        plan::HomeEditSlots slots{};
        // Only the exception matters here; its message is the text the error box must show.
        plan::LoadPlan(plan, working, slots, broken);
    } catch (const std::exception& e) {
        error = e.what();
    }
    ASSERT_FALSE(error.empty());
    const plan::Plan had = planner().Plan;
    // The table is captured as copied text to prove the failed open left it unchanged.
    const std::string table = CopiedAll();
    program.Messages.Expect(ui::MessageKind::Warning, SampleQuestion, ui::MessageButton::No);
    program.Dialogs.ExpectOpen(broken);
    program.Messages.Expect(ui::MessageKind::Error, error, ui::MessageButton::OK);
    Item(page(), "Open1").UserClick();
    EXPECT_EQ(planner().Plan, had);
    EXPECT_EQ(page().Caption(), "Plan Page [ Double ]");
    EXPECT_EQ(CopiedAll(), table);
}

// Open of a plan whose forecast faults, in current-year mode on either result page: the plan
// loaded, so after the fault's box the page shows it as far as its forecast goes, in the mode
// the check marks name, and the settings remember it.
TEST(FaultingPlanTest, OpensShownInTheCheckedModeAndRemembered) {
    // The same faulting open is tried from each result page in turn.
    for (const int shown : {PlanPageNumber, GraphPageNumber}) {
        SCOPED_TRACE(shown == PlanPageNumber ? "plan page" : "graph page");
        TestMachine machine;
        machine.PlaceSamplePlan();
        HeadlessPlanner program(machine);
        program.Start();
        Planner& planner = program.Planner();
        // A salary growing 400 % a year ends the forecast in a later year.
        plan::Plan faulting = planner.Plan;
        faulting.Name1 = "Faulty";
        faulting.SalaryGrowth1 = 400;
        const std::string path = machine.WritePlan(machine.OtherFolder(), "Faulty.plan", faulting);
        std::string fault;
        // Loading succeeds; the fault comes only from Recalculate, after part of the forecast has
        // been filled.
        ASSERT_TRUE(program.LoadPlan(path));
        try {
            program.Recalculate();
        } catch (const std::exception& error) {
            fault = error.what();
        }
        ASSERT_FALSE(fault.empty());
        // The forecast as far as it got, in inflation-adjusted dollars.
        const plan::Forecast inflationAdjusted = planner.Forecast;
        // The row of age 90. Its year must be empty while year 2 is filled, proving the forecast
        // stopped partway.
        const int years = 91 - planner.Plan.Age1;
        ASSERT_NE(inflationAdjusted[2].NetWorth, 0);
        ASSERT_TRUE(inflationAdjusted[years] == plan::ForecastYear{});
        // The sample is loaded and recomputed again so the open starts from a plan that computes
        // fully.
        ASSERT_TRUE(program.LoadPlan(machine.ProgramFolder() + "Double.plan"));
        program.Recalculate();

        Tf1graph& graph = planner.f1graph();
        if (shown == PlanPageNumber) graph.LeaveTo(PlanPageNumber);
        // Both result pages share the ResultPage base, so the same Open1 lookup and caption check
        // serve either.
        auto& page = static_cast<ResultPage&>(planner.PageWindow(shown));
        ui::MenuItem& dollars =
            shown == PlanPageNumber ? planner.f2plan().Curr1 : graph.DollarsInflationAdjusted1;
        dollars.UserClick();
        // Turned off so Open can be checked for turning every series back on.
        graph.CheckBox4.SetChecked(false);
        const gfx::Bitmap* pictureBefore = graph.Image1.Picture();
        program.Messages.Expect(ui::MessageKind::Warning, SampleQuestion, ui::MessageButton::No);
        program.Dialogs.ExpectOpen(path);
        // The fault's box is shown after the plan has loaded.
        program.Messages.Expect(ui::MessageKind::Error, fault, ui::MessageButton::OK);
        Item(page, "Open1").UserClick();

        plan::Forecast currentYear = inflationAdjusted;
        // Converted once to current-year dollars, the mode the check mark names.
        engine::DeflateForecast(planner.Plan, currentYear);
        // The conversion must change something, or the comparison below would prove nothing.
        ASSERT_FALSE(currentYear == inflationAdjusted);
        EXPECT_TRUE(planner.Forecast == currentYear);
        EXPECT_EQ(planner.Plan.Name1, "Faulty");
        EXPECT_TRUE(graph.CheckBox4.Checked());
        if (shown == PlanPageNumber) {
            EXPECT_EQ(page.Caption(), "Plan Page [ Faulty ]");
            const ui::StringGrid& grid = planner.f2plan().sgrid;
            // One row per year as far as age 90, plus the title; years past the fault show as
            // zero.
            EXPECT_EQ(grid.RowCount(), years + 1);
            for (int r = 1; r <= years; ++r)
                EXPECT_EQ(grid.Cell(1, r), plan::FormatDollars(currentYear[r].NetWorth)) << r;
        } else {
            EXPECT_EQ(page.Caption(), "Graph Page [ Faulty ]");
            EXPECT_NE(graph.Image1.Picture(), pictureBefore);
        }
        EXPECT_EQ(RememberedPlan(), machine.OtherFolder() + "Faulty.plan");

        // Back to inflation-adjusted dollars: converted once.
        dollars.UserClick();
        plan::Forecast again = currentYear;
        engine::InflateForecast(planner.Plan, again);
        EXPECT_TRUE(planner.Forecast == again);
    }
}

TEST_F(PlanPageTest, ExitAsksSavesTheSettingsAndEnds) {
    program.Messages.Expect(ui::MessageKind::Warning, SampleQuestion, ui::MessageButton::Cancel);
    // Cancel keeps the program running.
    Item(page(), "Exit1").UserClick();
    EXPECT_FALSE(program.App.Terminated());
    // The page is moved so the saved settings can be checked for its position.
    page().SetBounds(70, 80, page().Width(), page().Height());
    program.Messages.Expect(ui::MessageKind::Warning, SampleQuestion, ui::MessageButton::No);
    Item(page(), "Exit1").UserClick();
    EXPECT_TRUE(program.App.Terminated());
    EXPECT_TRUE(planner().State.ShuttingDown);
    const os::Registry settings = Settings();
    // Exit writes the page's left and top into the settings.
    EXPECT_EQ(settings.ReadInteger("myLeft"), 70);
    EXPECT_EQ(settings.ReadInteger("myTop"), 80);
}

TEST_F(PlanPageTest, PrintsTheThreeSectionsOnlyAfterTheDialogsOk) {
    program.Dialogs.ExpectPrint(false);
    Item(page(), "PrintPlan1").UserClick();
    EXPECT_TRUE(program.Printer.Jobs().empty());
    program.Dialogs.ExpectPrint(true);
    Item(page(), "PrintPlan1").UserClick();
    // Three jobs, or six when the table runs more than 40 years.
    EXPECT_EQ(program.Printer.Jobs().size(), 91 - planner().Plan.Age1 > 40 ? 6u : 3u);
}

// True when any DrawText call in the job draws exactly this text.
bool Printed(const std::vector<gfx::CanvasCall>& job, const std::string& text) {
    return std::any_of(job.begin(), job.end(), [&](const gfx::CanvasCall& call) {
        return call.Kind == gfx::CallKind::DrawText && call.Text == text;
    });
}

// Every page's note names the dollars the table shows, and the figures are those dollars.
TEST_F(PlanPageTest, ThePrintedPlanNamesTheDollarsItShows) {
    // Set before the fixture is shown so the current-year note names 2031.
    planner().Plan.CalendarYear = 2031;
    ShowFixture(88);
    struct Mode {
        bool switchToCurrentYear;
        const char* note;
        const char* netWorthAt89;  // -1100 in the dollars of its year, -1000 in those of 2031
        const char* otherNote;
    };
    const Mode modes[] = {
        {false, "(Dollars are Inflation Adjusted)", "(-$1,100)", "(Dollars in Current Year 2031)"},
        {true, "(Dollars in Current Year 2031)", "(-$1,000)", "(Dollars are Inflation Adjusted)"},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.note);
        // Only the second pass switches the mode; the passes run in order, inflation-adjusted
        // first.
        if (mode.switchToCurrentYear) page().Curr1.UserClick();
        // Jobs pile up across both passes, so each pass checks only the jobs it added.
        const std::size_t before = program.Printer.Jobs().size();
        program.Dialogs.ExpectPrint(true);
        Item(page(), "PrintPlan1").UserClick();
        const auto& jobs = program.Printer.Jobs();
        // Age1 88 gives three years, which is one set of three jobs.
        ASSERT_EQ(jobs.size(), before + 3);
        for (std::size_t j = before; j < jobs.size(); ++j) {
            EXPECT_TRUE(Printed(jobs[j], mode.note)) << "page " << j - before + 1;
            EXPECT_FALSE(Printed(jobs[j], mode.otherNote)) << "page " << j - before + 1;
        }
        // The first job of the pass holds the age-89 net worth in the pass's dollars.
        EXPECT_TRUE(Printed(jobs[before], mode.netWorthAt89));
    }
}

}  // namespace

// Every road to a result page after a change that makes the forecast fault: after the fault's
// box the page shows the plan as it now stands, as far as its forecast goes, and a Save is
// remembered.
TEST(FaultingPlanTest, EveryRoadShowsThePlanAsItNowStands) {
    // Types into the named edit box of a page, as the user would.
    const auto type = [](Page& page, const char* edit, const char* text) {
        page.Find<ui::Edit>(edit)->UserType(text);
    };
    // Person 1 five years younger, and a salary growing 400 % a year, which faults in a later year.
    const auto fromAssumptions = [&](Planner& planner) {
        planner.f1graph().LeaveTo(PersonPageNumber);
        type(planner.f3person(), "Edit2", "33");
        planner.f3person().ValidatedLeaveTo(AssumptionsPageNumber);
        type(planner.f8assum(), "Edit7", "400");
        return static_cast<Page*>(&planner.f8assum());
    };
    // The same, then the home expenses raised on their page and back to the summary.
    const auto fromHomeExpenses = [&](Planner& planner) {
        // Continues from the assumptions page through the expense page to its home page.
        fromAssumptions(planner)->ValidatedLeaveTo(ExpensePageNumber);
        planner.f4expense().LeaveTo(HomePageNumber);
        type(planner.f9home(), "Edit1", "25,000");
        // Return1 goes back from the home page to the expense page, which is then left.
        Item(planner.f9home(), "Return1").UserClick();
        return static_cast<Page*>(&planner.f4expense());
    };
    struct Road {
        const char* name;
        std::function<Page*(Planner&)> change;  // returns the page the user leaves by its item
        const char* item;                       // "Plan1" or "Graph1"
        bool save;                              // then Save on the result page
    };
    const Road roads[] = {
        {"assumptions, Plan", fromAssumptions, "Plan1", false},
        {"assumptions, Graph", fromAssumptions, "Graph1", false},
        {"home expenses, summary, Plan", fromHomeExpenses, "Plan1", false},
        {"home expenses, summary, Graph", fromHomeExpenses, "Graph1", false},
        {"assumptions, Plan, Save", fromAssumptions, "Plan1", true},
        {"assumptions, Graph, Save", fromAssumptions, "Graph1", true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        TestMachine machine;
        machine.PlaceSamplePlan();
        HeadlessPlanner program(machine);
        program.Start();
        Planner& planner = program.Planner();
        // The road's menu item decides which result page must be showing at the end.
        const bool toPlan = std::string(road.item) == "Plan1";
        auto& shown =
            static_cast<ResultPage&>(planner.PageWindow(toPlan ? PlanPageNumber : GraphPageNumber));
        Tf1graph& graph = planner.f1graph();
        // Describes every canvas call recorded on the graph's current bitmap, one per line; the
        // bitmap must be a RecordingBitmap.
        const auto picture = [&] {
            std::string calls;
            auto& bitmap = const_cast<gfx::Bitmap&>(*graph.Image1.Picture());
            for (const gfx::CanvasCall& call :
                 dynamic_cast<gfx::RecordingBitmap&>(bitmap).Canvas().Calls())
                calls += gfx::Describe(call) + "\n";
            return calls;
        };

        Page* left = road.change(planner);
        const std::string fault = "Invalid floating point operation";
        program.Messages.Expect(ui::MessageKind::Error, fault, ui::MessageButton::OK);
        // Leaving by the item recomputes, and the fault's box appears.
        Item(*left, road.item).UserClick();
        std::string name = "Double";
        if (road.save) {
            // Save after a data page recomputes again, so a second fault box is expected.
            program.Dialogs.ExpectSave(machine.ProgramFolder() + "Faulty.plan");
            program.Messages.Expect(ui::MessageKind::Error, fault, ui::MessageButton::OK);
            Item(shown, "Save1").UserClick();
            name = "Faulty";
            EXPECT_EQ(RememberedPlan(), machine.ProgramFolder() + "Faulty.plan");
        }
        // Every queued box was shown; none is left unused.
        EXPECT_EQ(program.Messages.Pending(), 0u);
        ASSERT_TRUE(shown.Visible());
        EXPECT_EQ(shown.Caption(), (toPlan ? "Plan Page [ " : "Graph Page [ ") + name + " ]");

        // What the page shows is the forecast of the plan as it stands, faulting where it does.
        const plan::Forecast held = planner.Forecast;
        // Recalculating again faults the same way and leaves exactly the forecast the page showed.
        EXPECT_THROW(program.Recalculate(), std::exception);
        EXPECT_TRUE(held == planner.Forecast);
        // Person 1 is now 33, so this is the row of age 90, which the fault leaves empty.
        const int years = 91 - 33;
        ASSERT_NE(held[2].NetWorth, 0);
        ASSERT_TRUE(held[years] == plan::ForecastYear{});
        if (toPlan) {
            const ui::StringGrid& grid = planner.f2plan().sgrid;
            EXPECT_EQ(grid.RowCount(), years + 1);
            std::vector<std::string> rows, expected;
            for (int r = 1; r <= years; ++r) {
                // Each row's age and net worth must match the held forecast, year by year.
                rows.push_back(grid.Cell(0, r) + " " + grid.Cell(1, r));
                expected.push_back(std::to_string(33 + r - 1) + " " +
                                   plan::FormatDollars(held[r].NetWorth));
            }
            EXPECT_EQ(rows, expected);
        } else {
            const std::string drawn = picture();
            // Redrawing from the held forecast gives the same calls, so the picture shown was
            // drawn from it.
            graph.DrawGraph();
            EXPECT_EQ(drawn, picture());
        }
    }
}

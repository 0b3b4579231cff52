// Moves between pages: what each stores in PreviousPage, when a page is filled and read, the
// About page's return, the shared position and the Window menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "planner/plan/caption_rule.hpp"
#include "platform/ui/application.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

// Stands in for the income page with a fill and a read routine of its own, so the frame's
// calls to them can be counted and the read can refuse.
class RecordingPage : public Page {
  public:
    // Built with the income page's info, so it takes the income page's number. It adds Edit1 and
    // the Window menu so that About can be chosen from it.
    RecordingPage(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(IncomePageNumber)), Edit1(Add<ui::Edit>("Edit1")) {
        AddWindowMenu();
    }
    ui::Edit& Edit1;
    // The fill and read counters let tests tell when the frame calls each one.
    int fills = 0;
    int reads = 0;
    // When false, every read refuses, so each validated exit keeps the page open.
    bool accept = true;

  protected:
    // Writes a fixed text so a refill shows as typed text being overwritten.
    void FillPage() override {
        ++fills;
        Edit1.SetText("filled");
    }
    bool ReadPage() override {
        ++reads;
        return accept;
    }
};

class NavigationTest : public testing::Test {
  protected:
    NavigationTest() : planner(run.Planner()) {}

    Page& Window(int page) { return planner.PageWindow(page); }
    // The one window that shows, which must also be the active one.
    ui::Form* Showing() {
        ui::Form* visible = nullptr;
        for (const auto& form : run.App.Forms()) {
            if (!form->Visible()) continue;
            EXPECT_EQ(visible, nullptr) << "two windows show";
            visible = form.get();
        }
        EXPECT_EQ(visible, run.App.ActiveForm());
        return visible;
    }
    // The tests below expect leaving to IncomePageNumber to show this form once it has been
    // created.
    RecordingPage& UseRecordingPage() {
        return run.App.CreateForm<RecordingPage>("f5recording", planner);
    }
    void ChooseFromWindowMenu(Page& page, const char* item) {
        auto* menuItem = page.Find<ui::MenuItem>(item);
        // Asserting first makes a missing item fail by its name instead of dereferencing null.
        ASSERT_NE(menuItem, nullptr) << item;
        menuItem->UserClick();
    }

    HeadlessPlanner run;
    Planner& planner;
};

// One move between two page numbers and the PreviousPage value expected after it.
struct Move {
    int from;
    int to;
    int previousAfter;  // 0: PreviousPage stays as it was
};

// Most moves store the page left as PreviousPage. Moves from 9 and 16 back to 4, and from 17 back
// to 6, leave it unchanged. Each pass reaches its starting page from the graph page, then returns
// to the graph page.
TEST_F(NavigationTest, EveryMoveStoresItsOwnNumberExceptTheReturnsToAHubPage) {
    const Move moves[] = {
        {1, 3, 1},  {2, 6, 2}, {3, 5, 3},  {7, 8, 7},  {4, 9, 4},
        {6, 17, 6}, {9, 4, 0}, {16, 4, 0}, {17, 6, 0},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(testing::Message() << move.from << " -> " << move.to);
        // The graph page is already showing at the start, so no move is needed when the move
        // starts there.
        if (move.from != GraphPageNumber) Window(GraphPageNumber).LeaveTo(move.from);
        const int before = planner.State.PreviousPage;
        Window(move.from).LeaveTo(move.to);
        EXPECT_EQ(Showing(), &Window(move.to));
        EXPECT_EQ(planner.State.PreviousPage, move.previousAfter ? move.previousAfter : before);
        Window(move.to).LeaveTo(GraphPageNumber);
    }
}

// The close box leads 2, 5 and 8 to the graph page, storing their own number. It leads 9 and 16 to
// 4 and 17 to 6 without touching PreviousPage.
TEST_F(NavigationTest, CloseBoxLeadsToTheGraphSummaryOrAssetsPage) {
    const Move closes[] = {{2, 1, 2}, {5, 1, 5}, {8, 1, 8}, {9, 4, 0}, {16, 4, 0}, {17, 6, 0}};
    for (const Move& close : closes) {
        SCOPED_TRACE(close.from);
        Window(GraphPageNumber).LeaveTo(close.from);
        const int before = planner.State.PreviousPage;
        Window(close.from).UserClose();
        EXPECT_EQ(Showing(), &Window(close.to));
        EXPECT_EQ(planner.State.PreviousPage, close.previousAfter ? close.previousAfter : before);
        if (close.to != GraphPageNumber) Window(close.to).LeaveTo(GraphPageNumber);
    }
}

// The close box and ValidatedLeaveTo each call the read once, so reads reaches 2. Both are
// refused, so the page stays, and PreviousPage keeps the graph number from the move in. Once the
// read accepts, the exit goes ahead and stores the income page's number.
TEST_F(NavigationTest, ARefusedReadKeepsThePageOpen) {
    RecordingPage& page = UseRecordingPage();
    Window(GraphPageNumber).LeaveTo(IncomePageNumber);
    page.accept = false;

    page.UserClose();
    EXPECT_FALSE(page.ValidatedLeaveTo(GraphPageNumber));
    EXPECT_EQ(Showing(), &page);
    EXPECT_EQ(page.reads, 2);
    EXPECT_EQ(planner.State.PreviousPage, GraphPageNumber);

    page.accept = true;
    EXPECT_TRUE(page.ValidatedLeaveTo(AssetsPageNumber));
    EXPECT_EQ(Showing(), &Window(AssetsPageNumber));
    EXPECT_EQ(planner.State.PreviousPage, IncomePageNumber);
}

// Prefixes text with the given number of spaces, as the About memo lays its lines out.
std::string Indented(int blanks, const char* text) {
    return std::string(static_cast<std::size_t>(blanks), ' ') + text;
}

// The program, its version and maker, then the maker's web page, e-mail and postal address.
const std::vector<std::string> AboutLines = {
    "",
    "",
    "",
    Indented(23, "KESTROVA"),
    Indented(41, "Version 1.24"),
    Indented(35, "by Zandle Graphics"),
    "",
    "",
    Indented(39, "HOME PAGE"),
    Indented(30, "https://www.example.com/"),
    "",
    "",
    Indented(46, "EMAIL"),
    Indented(34, "info@example.com"),
    "",
    "",
    Indented(47, "MAIL"),
    Indented(37, "Zandle Graphics"),
    Indented(40, "PO Box 1024"),
    Indented(31, "Springfield, ST 00000"),
};

// About can be reached from every page's Window menu and stores that page's number. Return1 brings
// back the same page, clears PageReturning and leaves its caption as it was.
TEST_F(NavigationTest, AboutOpensFromEveryPageAndReturnsToIt) {
    for (int number = FirstPageNumber; number <= LastPageNumber; ++number) {
        SCOPED_TRACE(number);
        Page& page = Window(number);
        if (number != GraphPageNumber) Window(GraphPageNumber).LeaveTo(number);
        const std::string caption = page.Caption();

        ChooseFromWindowMenu(page, "About1");
        EXPECT_EQ(Showing(), &planner.f20about());
        EXPECT_EQ(planner.State.PreviousPage, number);
        EXPECT_EQ(planner.f20about().Caption(), "About Page [JohnSmith ]");
        EXPECT_EQ(planner.f20about().Memo1.Lines(), AboutLines);

        planner.f20about().Return1.UserClick();
        EXPECT_EQ(Showing(), &page);
        EXPECT_FALSE(planner.State.PageReturning);
        EXPECT_EQ(page.Caption(), caption);
        if (number != GraphPageNumber) page.LeaveTo(GraphPageNumber);
    }
}

// The help key asks for the window's own topic; the help and About pages have none (0), for
// which the help window shows nothing.
TEST_F(NavigationTest, TheHelpKeyOfEachWindowAsksForItsTopic) {
    // Help context each window's help key must ask for, looked up by window name.
    const struct {
        const char* window;
        int context;
    } topics[] = {
        {"f1graph", 400},    {"f2plan", 500},   {"f3person", 800}, {"f4expense", 1300},
        {"f5income", 1100},  {"f6assets", 900}, {"f7tax", 1200},   {"f8assum", 1400},
        {"f9home", 1500},    {"f10auto", 2100}, {"f11med", 1600},  {"f12com", 1700},
        {"f13tain", 1800},   {"f14food", 1900}, {"f15edu", 2200},  {"f16other", 2000},
        {"f17assets", 1000}, {"f18help", 0},    {"f20about", 0},
    };
    std::vector<int> asked;
    // Replaces the help handler so each request's context is recorded instead of shown.
    run.App.OnHelp = [&](const std::string&, int context) { asked.push_back(context); };
    for (const auto& topic : topics) {
        asked.clear();
        for (Page* window : planner.Windows()) {
            if (window->Name() == topic.window) window->UserHelp();
        }
        // Exactly one entry is expected: the key asks once, and only the named window is pressed.
        EXPECT_EQ(asked, std::vector<int>{topic.context}) << topic.window;
    }
}

// The help and About pages' menu bars hold a single Return item and nothing else.
TEST_F(NavigationTest, TheHelpAndAboutPagesMenusHoldOnlyReturn) {
    for (Page* page :
         {static_cast<Page*>(&planner.f18help()), static_cast<Page*>(&planner.f20about())}) {
        std::vector<std::string> bar;
        for (const auto& item : page->MainMenu1.Items())
            bar.push_back(item->Name() + " " + item->Caption());
        EXPECT_EQ(bar, std::vector<std::string>{"Return1 &Return"}) << page->Name();
    }
}

// Coming back from About shows the page as it was left: typed text stays, with no fill and no
// read.
TEST_F(NavigationTest, ReturnFromAboutKeepsTypedTextAndNeitherFillsNorReads) {
    RecordingPage& page = UseRecordingPage();
    Window(GraphPageNumber).LeaveTo(IncomePageNumber);
    ASSERT_EQ(page.fills, 1);
    page.Edit1.UserType("12x");

    ChooseFromWindowMenu(page, "About1");
    planner.f20about().UserClose();
    EXPECT_EQ(Showing(), &page);
    EXPECT_EQ(page.Edit1.Text(), "12x");
    EXPECT_EQ(page.fills, 1);
    EXPECT_EQ(page.reads, 0);

    // A box and the focus coming back change nothing either; only the next showing refills.
    run.Messages.Expect(ui::MessageKind::Information, "note", ui::MessageButton::OK);
    page.Message(ui::MessageKind::Information, "note");
    page.Show();
    EXPECT_EQ(page.fills, 1);
    page.UserClose();
    // The later close reads once, and the next entry from the graph page refills, overwriting
    // "12x".
    EXPECT_EQ(page.reads, 1);
    Window(GraphPageNumber).LeaveTo(IncomePageNumber);
    EXPECT_EQ(page.fills, 2);
    EXPECT_EQ(page.Edit1.Text(), "filled");
}

// ShowPage(0) shows no window but marks a return as pending. A valid number then shows that page
// without filling it and clears the mark.
TEST_F(NavigationTest, ShowPageShowsAReturnAndIgnoresOtherNumbers) {
    RecordingPage& page = UseRecordingPage();
    // Hiding the graph page leaves nothing visible, so the effect of ShowPage alone is what gets
    // checked.
    Window(GraphPageNumber).Hide();
    planner.ShowPage(0);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_TRUE(planner.State.PageReturning);
    planner.ShowPage(IncomePageNumber);
    EXPECT_EQ(Showing(), &page);
    EXPECT_EQ(page.fills, 0);
    EXPECT_FALSE(planner.State.PageReturning);
}

// Leaving a page copies its place to every window and to State.PageLeft and PageTop.
TEST_F(NavigationTest, HidingAPageMovesEveryWindowToItsPlaceExceptWhileShuttingDown) {
    Window(GraphPageNumber).UserMove(100, 200);
    Window(GraphPageNumber).LeaveTo(PersonPageNumber);
    for (Page* window : planner.Windows()) {
        SCOPED_TRACE(window->ClassName());
        EXPECT_EQ(window->Left(), 100);
        EXPECT_EQ(window->Top(), 200);
    }
    EXPECT_EQ(planner.State.PageLeft, 100);
    EXPECT_EQ(planner.State.PageTop, 200);

    // While ShuttingDown is set, the place of the page left is not spread: the graph page keeps
    // 100 and the About page keeps 200.
    planner.State.ShuttingDown = true;
    Window(PersonPageNumber).UserMove(300, 50);
    Window(PersonPageNumber).LeaveTo(GraphPageNumber);
    EXPECT_EQ(Window(GraphPageNumber).Left(), 100);
    EXPECT_EQ(planner.f20about().Top(), 200);
}

// Pages with a hide of their own (tax, home status) carry the place on every road out too.
TEST_F(NavigationTest, EveryPagesHideTakesItsPlaceToTheOtherWindows) {
    // After the resize width and height differ, so a size swapped or copied between windows would
    // show.
    Window(GraphPageNumber).UserResize(700, 600);
    const int graphWidth = Window(GraphPageNumber).Width();
    const int graphHeight = Window(GraphPageNumber).Height();
    const int personWidth = Window(PersonPageNumber).Width();
    const int personHeight = Window(PersonPageNumber).Height();
    ASSERT_NE(graphWidth, graphHeight);
    ASSERT_NE(personWidth, personHeight);
    // The offset grows by 10 for each window, so each hide's place differs from the one before it.
    int shift = 0;
    for (Page* window : planner.Windows()) {
        SCOPED_TRACE(window->ClassName());
        shift += 10;
        window->Show();
        window->UserMove(shift, 2 * shift);
        window->Hide();
        // The graph page is checked after each other window's hide, and the About page after the
        // graph page's own hide.
        Page& other =
            window == &Window(GraphPageNumber) ? planner.f20about() : Window(GraphPageNumber);
        EXPECT_EQ(other.Left(), shift);
        EXPECT_EQ(other.Top(), 2 * shift);
    }
    // Only the place moves: each window keeps its size.
    EXPECT_EQ(Window(GraphPageNumber).Width(), graphWidth);
    EXPECT_EQ(Window(GraphPageNumber).Height(), graphHeight);
    EXPECT_EQ(Window(PersonPageNumber).Width(), personWidth);
    EXPECT_EQ(Window(PersonPageNumber).Height(), personHeight);
}

// For the tax and home status pages, entering sets the page's stale flag and leaves the design
// caption. A paint does not fill them either. Only the posted call at the loop's next turn fills
// them, clears the flag and sets the caption from the plan name.
TEST_F(NavigationTest, TaxAndHomeStatusPagesFillAtTheMessageLoopsNextTurnNotInAPaint) {
    for (int number : {TaxPageNumber, HomeStatusPageNumber}) {
        SCOPED_TRACE(number);
        Page& page = Window(number);
        bool& stale = number == TaxPageNumber ? planner.State.TaxPageStale
                                              : planner.State.HomeStatusPageStale;
        // Cleared first, so seeing it true proves the move itself set it.
        stale = false;
        const std::string designCaption = page.Caption();
        Window(GraphPageNumber).LeaveTo(number);
        EXPECT_TRUE(stale);
        EXPECT_EQ(page.Caption(), designCaption);
        page.Paint();
        EXPECT_TRUE(stale);
        EXPECT_EQ(page.Caption(), designCaption);
        run.App.RunPostedCalls();
        EXPECT_FALSE(stale);
        EXPECT_EQ(page.Caption(), plan::PageCaption(page.Info().CaptionTitle, "JohnSmith.plan"));
        page.LeaveTo(GraphPageNumber);
    }
}

// The help page lies beside the program, wherever the plan in hand is.
TEST_F(NavigationTest, WindowMenuAsksForTheHelpTopicsAndWebPagesOfItsPage) {
    // The plan is loaded from another folder, yet the HTML help still opens from the program
    // folder under the machine root.
    const test_support::TestMachine& machine = run.Machine();
    ASSERT_TRUE(run.LoadPlan(
        machine.WritePlan(machine.OtherFolder(), "Away.plan", test_support::MarkedPlan("A"))));
    ASSERT_EQ(planner.State.PlanFolder, machine.OtherFolder());
    for (int number = FirstPageNumber; number <= LastPageNumber; ++number) {
        SCOPED_TRACE(number);
        Page& page = Window(number);
        // The home status page names its submenu in the plural.
        const bool plural = number == HomeStatusPageNumber;
        // The home status page's submenu is named Windows1; every other page's is Window1.
        const ui::MenuItem* window = page.Find<ui::MenuItem>(plural ? "Windows1" : "Window1");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Caption(), plural ? "&Windows" : "&Window");
        std::vector<std::string> captions;
        for (const auto& item : window->Items()) captions.push_back(item->Caption());
        // Pages 7 to 9 carry a different caption on the HTML help item.
        const char* htm = number >= 7 && number <= 9 ? "Help HT&M  (Vista)" : "Help HT&M";
        EXPECT_THAT(captions, testing::ElementsAre("&Help Win32", htm, "&Zandle Graphics Home Page",
                                                   "-", "&About"));

        // Clicks the first three items in turn: help, HTML help, then the home page.
        window->Items()[0]->Click();
        window->Items()[1]->Click();
        window->Items()[2]->Click();
        // The graph page asks for context 0; every other page asks for its own help context.
        const int context = number == GraphPageNumber ? 0 : page.HelpContext();
        EXPECT_EQ(run.Help.Requests.back(),
                  (os::RecordingHelpViewer::Request{"ledra.hlp", context}));
        // Only the HTML help file and the home page go through the shell; the help request goes to
        // the help viewer.
        ASSERT_EQ(run.Shell.Opened.size(), 2u);
        EXPECT_EQ(run.Shell.Opened[0], machine.Root() + "program/Help_HTM.htm");
        EXPECT_EQ(run.Shell.Opened[1], os::MakerHomePage);
        run.Shell.Opened.clear();
    }
    EXPECT_EQ(Window(TaxPageNumber).HelpContext(), 1200);
    EXPECT_EQ(Window(HomeStatusPageNumber).HelpContext(), 1000);
    EXPECT_NE(Window(TaxPageNumber).Find<ui::MenuItem>("HelpHTMVista1"), nullptr);
    EXPECT_NE(Window(HomePageNumber).Find<ui::MenuItem>("ZandleHomePage1"), nullptr);
}

// Each page's Setup items by name and caption; "*" marks the page's own, checked and disabled.
TEST_F(NavigationTest, EachSetupMenuNamesAndLabelsItsItems) {
    const struct {
        int page;
        std::vector<std::string> items;
    } menus[] = {
        {GraphPageNumber,
         {"PersonelData1 &Personal Data", "Assets1 &Assets", "Income1 &Income", "axes1 &Taxes",
          "Expenses1 &Expenses", "Assumptions1 Assu&mptions"}},
        {PlanPageNumber,
         {"PersonelData1 &Personal Data", "Assets1 &Assets", "Income1 &Income", "axes1 &Taxes",
          "Expenses1 &Expenses", "Assumptions1 Assu&mptions"}},
        {PersonPageNumber,
         {"PersonalData1 &Personal Data*", "Assets1 &Assets", "Income1 &Income", "axes1 &Taxes",
          "Expenses1 &Expenses", "Assumptions1 Assu&mptions"}},
        {ExpensePageNumber,
         {"Expenses1 &Personal Data", "Assets1 &Assets", "Income1 &Income", "axes1 &Taxes",
          "Expenses2 &Expenses*", "Assumptions1 Assu&mptions"}},
        {IncomePageNumber,
         {"PersonalData1 &Personal Data", "Assets1 &Assets", "Income1 &Income*", "axes1 &Taxes",
          "Expenses1 &Expenses", "Assumptions1 Assu&mptions"}},
        {AssetsPageNumber,
         {"PersonalData1 &Personal Data", "Assets1 &Assets*", "Income1 &Income", "axes1 &Taxes",
          "Expenses1 &Expenses", "Assumptions1 Assu&mptions"}},
        {TaxPageNumber,
         {"PersonalData1 &Personal Data", "Assets1 &Assets", "Income1 &Income", "axes1 &Taxes*",
          "Expenses1 &Expenses", "Assumptions1 Assu&mptions"}},
        {AssumptionsPageNumber,
         {"PersonalData1 &Personal Data", "Assets1 &Assets", "Income1 &Income", "axes1 &Taxes",
          "Expenses1 &Expenses", "Assumptions1 &Assumptions*"}},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.page);
        const ui::MenuItem* setup = Window(menu.page).Find<ui::MenuItem>("Setup1");
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->Caption(), "&Setup");
        std::vector<std::string> items;
        for (const auto& item : setup->Items()) {
            // A page's own item is the one that is checked and disabled; the check below requires
            // checked exactly when disabled.
            const bool own = item->Checked() && !item->Enabled();
            EXPECT_EQ(item->Checked(), !item->Enabled()) << item->Name();
            items.push_back(item->Name() + " " + item->Caption() + (own ? "*" : ""));
        }
        EXPECT_EQ(items, menu.items);
    }
}

// The keys of the result pages' commands; no other item of any window has a key.
TEST_F(NavigationTest, OnlyTheResultPagesFileCommandsAndCopySelectionHaveKeys) {
    std::vector<std::string> keyed;
    // The lambda receives itself as self so it can recurse into submenus, since a lambda cannot
    // name itself.
    const auto collect = [&](const auto& self, const ui::Form& form,
                             const ui::MenuParent& parent) -> void {
        for (const auto& item : parent.Items()) {
            // A zero Letter means the item has no key.
            if (const char letter = item->ShortCut().Letter)
                keyed.push_back(form.Name() + " " + item->Name() + " Ctrl+" + letter);
            self(self, form, *item);
        }
    };
    for (const auto& form : run.App.Forms()) {
        if (form->Menu()) collect(collect, *form, *form->Menu());
    }
    EXPECT_THAT(keyed,
                testing::UnorderedElementsAre(
                    "f1graph New1 Ctrl+N", "f1graph Open1 Ctrl+O", "f1graph Save1 Ctrl+S",
                    "f1graph PrintGraph1 Ctrl+P", "f1graph Exit1 Ctrl+Q", "f2plan New1 Ctrl+N",
                    "f2plan Open1 Ctrl+O", "f2plan Save1 Ctrl+S", "f2plan PrintPlan1 Ctrl+P",
                    "f2plan Exit1 Ctrl+Q", "f2plan CopySelection1 Ctrl+C"));
}

// When the shell fails, each Window menu link raises an error box placed relative to the page.
TEST_F(NavigationTest, WhatTheDesktopCannotOpenIsToldInABoxAtThePage) {
    run.Shell.Fails = true;
    Page& page = Window(AssetsPageNumber);
    Window(GraphPageNumber).LeaveTo(AssetsPageNumber);
    // With the page at 200,100 the box is expected at 230,190, which is 30 across and 90 down from
    // the page.
    page.SetBounds(200, 100, page.Width(), page.Height());
    const struct {
        const char* item;
        std::string target;
    } rows[] = {{"HelpHTM1", planner.State.ProgramFolder + "Help_HTM.htm"},
                {"ZandleGraphicsHomePage1", std::string(os::MakerHomePage)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        ui::ExpectedBox box;
        box.Kind = ui::MessageKind::Error;
        box.Text = "Could not open " + row.target +
                   "\r\n\r\nThe desktop's opener (xdg-open, from the package xdg-utils) is "
                   "missing or found no program for it.";
        box.Buttons = ui::MessageButton::OK;
        box.Position = ui::Point{230, 190};
        run.Messages.Expect(box);
        ChooseFromWindowMenu(page, row.item);
        // The desktop may tell from outside the page's event: the box comes at the next turn.
        EXPECT_EQ(run.Messages.Pending(), 1u);
        // After the click the box is still pending; it only comes up when the posted call runs.
        run.App.RunPostedCalls();
        EXPECT_EQ(run.Messages.Pending(), 0u);
    }
    // Both items still attempted their open even though the shell failed each time.
    EXPECT_EQ(run.Shell.Opened.size(), 2u);
}

// The caption is the title, then the file name up to its first dot, then " ]". "my.plan.plan"
// gives "my", a leading dot gives an empty name, and a name with no dot contributes nothing.
TEST(CaptionRuleTest, TakesThePlanNameUpToItsFirstDot) {
    EXPECT_EQ(plan::PageCaption("Graph Page [ ", "JohnSmith.plan"), "Graph Page [ JohnSmith ]");
    EXPECT_EQ(plan::PageCaption("Graph Page [ ", "my.plan.plan"), "Graph Page [ my ]");
    EXPECT_EQ(plan::PageCaption("About Page [", "NoDot"), "About Page [ ]");
    EXPECT_EQ(plan::PageCaption("Plan Page [ ", ".plan"), "Plan Page [  ]");
}

}  // namespace

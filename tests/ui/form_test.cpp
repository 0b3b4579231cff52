// Forms: frame and client area, sizing events, activation, hiding and closing.
#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.hpp"

namespace {

using uitest::UiTest;

struct FrameCase {
    ui::BorderStyle Style;
    bool WithMenu;
    int OuterWidth;
    int OuterHeight;
};

class FrameTest : public UiTest, public ::testing::WithParamInterface<FrameCase> {};

// Setting the client size must also fix the outer size. Single and dialog borders add 6 to the
// width and 25 to the height, and a menu bar adds another 20 (518 + 25 + 20 = 563). A sizeable
// border with a menu adds 8 and 47, and no border adds nothing.
TEST_P(FrameTest, ClientSizeAndOuterFrameAgree) {
    const FrameCase& c = GetParam();
    auto& form = NewForm();
    form.SetBorderStyle(c.Style);
    // The menu goes in before SetClientSize, so the client size asked for is kept and the outer
    // height is expected to grow by the bar.
    if (c.WithMenu) form.AddMenu("MainMenu1").Add("File1", "&File");
    form.SetClientSize(500, 518);
    EXPECT_EQ(form.Width(), c.OuterWidth);
    EXPECT_EQ(form.Height(), c.OuterHeight);
    EXPECT_EQ(form.ClientWidth(), 500);
    EXPECT_EQ(form.ClientHeight(), 518);
}

INSTANTIATE_TEST_SUITE_P(BorderStyles, FrameTest,
                         ::testing::Values(FrameCase{ui::BorderStyle::Single, true, 506, 563},
                                           FrameCase{ui::BorderStyle::Single, false, 506, 543},
                                           FrameCase{ui::BorderStyle::Sizeable, true, 508, 565},
                                           FrameCase{ui::BorderStyle::Dialog, false, 506, 543},
                                           FrameCase{ui::BorderStyle::None, false, 500, 518}));

// OnCanResize sees a proposed size first and may change it, while OnResize must run only when the
// settled size differs from the current one.
TEST_F(UiTest, CanResizeAdjustsTheSizeAndResizeRunsOnlyOnARealChange) {
    auto& form = NewForm();
    form.SetBounds(20, 20, 506, 574);
    int canResize = 0, resized = 0;
    // The handler receives the proposed width and height by reference, plus a flag that can refuse
    // the change; this one only raises the width to a minimum of 506.
    form.OnCanResize = [&](int& w, int& h, bool&) {
        ++canResize;
        w = std::max(w, 506);  // a minimum width, as a page's sizing rule keeps
        (void)h;
    };
    form.OnResize = [&] { ++resized; };

    // Going from 574 to 600 high is a real change that passes the minimum, so each handler runs
    // once.
    form.SetHeight(600);
    EXPECT_EQ(form.Height(), 600);
    EXPECT_EQ(canResize, 1);
    EXPECT_EQ(resized, 1);

    // The handler raises 300 back to 506, which is the current width, so no new size results and
    // OnResize is not called again.
    form.UserResize(300, 600);  // too narrow: held at the minimum, so the size does not change
    EXPECT_EQ(form.Width(), 506);
    EXPECT_EQ(resized, 1);

    form.SetBounds(40, 50, 506, 600);  // a move is no resize
    EXPECT_EQ(form.Left(), 40);
    EXPECT_EQ(canResize, 2);
    EXPECT_EQ(resized, 1);
}

// Setting the flag to false keeps the old 400 width, while the new left edge of 10 still applies.
TEST_F(UiTest, RefusedResizeKeepsTheSizeAndStillMoves) {
    auto& form = NewForm();
    form.SetBounds(0, 0, 400, 400);
    form.OnCanResize = [](int&, int&, bool& resize) { resize = false; };
    form.SetBounds(10, 10, 500, 500);
    EXPECT_EQ(form.Left(), 10);
    EXPECT_EQ(form.Width(), 400);
}

// Sizes set inside OnResize re-enter it. The user size gives call 1. There, SetHeight(400) changes
// the height and gives call 2. Inside call 2, SetHeight repeats a value and SetWidth(536) changes
// the width, giving call 3. Every later set repeats a value already held, so the nesting stops at
// three.
TEST_F(UiTest, ResizeHandlerThatSetsTheSizeAgainSettles) {
    auto& form = NewForm();
    int resized = 0;
    form.OnResize = [&] {
        ++resized;
        form.SetHeight(400);
        form.SetWidth(536);
    };
    form.UserResize(700, 700);
    EXPECT_EQ(form.Width(), 536);
    EXPECT_EQ(form.Height(), 400);
    EXPECT_EQ(resized, 3);  // the user's size, then each of the two corrections
}

// One user resize whose width the handler cuts from 800 to 506 must reach the observer as two
// Bounds notices.
TEST_F(UiTest, UserResizeThatTheModelChangesIsReportedBack) {
    auto& form = NewForm();
    form.SetBounds(0, 0, 506, 574);
    form.OnCanResize = [](int& w, int&, bool&) { w = 506; };
    uitest::RecordingObserver observer;
    app.AddObserver(observer);
    form.UserResize(800, 600);
    app.RemoveObserver(observer);
    EXPECT_EQ(form.Width(), 506);
    EXPECT_EQ(form.Height(), 600);
    EXPECT_EQ(observer.Events, (std::vector<std::string>{"Bounds Form1", "Bounds Form1"}));
}

// A client-aligned control takes the whole client area and shrinks when a menu bar takes 20 of its
// 518 rows. Bounds set on it directly are overridden by the alignment, so its left stays 0.
TEST_F(UiTest, ClientAlignedControlFollowsTheClientArea) {
    auto& form = NewForm();
    form.SetBorderStyle(ui::BorderStyle::Single);
    auto& memo = form.Add<ui::Memo>("Memo1");
    memo.SetAlign(ui::Align::Client);
    form.SetClientSize(500, 518);
    EXPECT_EQ(memo.Width(), 500);
    EXPECT_EQ(memo.Height(), 518);
    form.AddMenu("MainMenu1").Add("Return1", "&Return");
    EXPECT_EQ(memo.Height(), 498);  // the menu bar takes its row from the client area
    memo.SetBounds(45, 67, 409, 425);
    EXPECT_EQ(memo.Left(), 0);
}

// Show activates only a form that is not already active, and a second Show or a second Hide
// changes nothing further.
TEST_F(UiTest, ActivationComesOnlyFromShowingAFormThatIsNotActive) {
    auto& graph = NewForm("Graph");
    auto& about = NewForm("About");
    int activated = 0, hidden = 0;
    graph.OnActivate = [&] { ++activated; };
    graph.OnHide = [&] { ++hidden; };

    graph.Show();
    graph.Show();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(app.ActiveForm(), &graph);

    about.Show();  // another form becomes active while the graph stays visible
    EXPECT_TRUE(graph.Visible());
    EXPECT_FALSE(graph.Active());
    graph.Show();
    EXPECT_EQ(activated, 2);

    // After the graph is hidden the application reports no active form, even though the about form
    // was shown earlier.
    graph.Hide();
    graph.Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(app.ActiveForm(), nullptr);
}

// Another form is created before Page, and closing Page must leave the application running.
TEST_F(UiTest, CloseQueryCanKeepTheFormOpen) {
    NewForm("Main");
    auto& page = NewForm("Page");
    bool allow = false;
    int closed = 0;
    // The query's answer decides the close: refused, the form stays visible and OnClose does not
    // run; allowed, the same call hides it and runs OnClose once.
    page.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
    page.OnClose = [&] { ++closed; };
    page.Show();

    page.UserClose();
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(closed, 0);

    allow = true;
    page.UserClose();
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(app.Terminated());
}

// Closing the only form must terminate the application, and Terminated must be the last notice the
// observer gets.
TEST_F(UiTest, ClosingTheMainFormTerminatesTheApplication) {
    auto& main = NewForm("Main");
    uitest::RecordingObserver observer;
    app.AddObserver(observer);
    main.Show();
    main.UserClose();
    app.RemoveObserver(observer);
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(observer.Events.back(), "Terminated");
}

// The exception thrown from OnCloseQuery must not escape UserClose. The fixture's script expects
// it as one error box with the exception's text, answered OK, and the form stays open.
TEST_F(UiTest, ExceptionInCloseQueryIsShownAndKeepsTheForm) {
    NewForm("Main");
    auto& page = NewForm("Page");
    page.OnCloseQuery = [](bool&) { throw rtl::EConvertError("'x' is not a valid integer value"); };
    page.Show();
    boxes.Expect(ui::MessageKind::Error, "'x' is not a valid integer value", ui::MessageButton::OK);
    page.UserClose();
    EXPECT_TRUE(page.Visible());
}

// A form with its own help file asks for that file with its context; a form without one falls back
// to the application's file with context 0.
TEST_F(UiTest, HelpKeyAsksForTheFormsHelpFileElseTheApplications) {
    auto& graph = NewForm("Graph");
    auto& about = NewForm("About");
    std::vector<std::pair<std::string, int>> asked;
    app.OnHelp = [&](const std::string& file, int context) { asked.emplace_back(file, context); };
    app.SetHelpFile("/prog/ledra.hlp");
    graph.SetHelpFile("ledra.hlp");
    graph.SetHelpContext(400);
    graph.UserHelp();
    about.UserHelp();
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"ledra.hlp", 400},
                                                               {"/prog/ledra.hlp", 0}}));
}

// A move by the user updates Left and Top exactly as given.
TEST_F(UiTest, MovesByTheUserReachTheModel) {
    auto& form = NewForm();
    form.UserMove(120, 80);
    EXPECT_EQ(form.Left(), 120);
    EXPECT_EQ(form.Top(), 80);
}

}  // namespace

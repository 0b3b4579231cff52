// Menus: commands, what the user can reach, and caption accelerators.
#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.hpp"

namespace {

using uitest::UiTest;

// Builds a menu bar with File, holding Open and a separator, and a top-level Plan. Members are
// initialised in declaration order, so each parent item exists before its sub-items are added, and
// form comes after the base class that provides NewForm.
class MenuTest : public UiTest {
  protected:
    uitest::PlainForm& form = NewForm();
    ui::MainMenu& menu = form.AddMenu("MainMenu1");
    ui::MenuItem& file = menu.Add("File1", "&File");
    ui::MenuItem& open = file.Add("Open1", "&Open");
    ui::MenuItem& separator = file.Add("N1", "-");
    ui::MenuItem& plan = menu.Add("Plan1", "&Plan");
    std::vector<std::string> ran;

    // Each OnClick logs its item's name into ran, so a test sees which clicks actually ran. The
    // form is shown because user clicks on a hidden form's items do not run.
    void SetUp() override {
        for (ui::MenuItem* item : {&file, &open, &separator, &plan}) {
            item->OnClick = [this, item] { ran.push_back(item->Name()); };
        }
        form.Show();
    }
};

// Only items without sub-items are commands, so clicking File or the separator runs nothing and
// the log holds just Open1 and Plan1.
TEST_F(MenuTest, CommandsAreTheItemsWithoutSubItems) {
    EXPECT_FALSE(file.IsCommand());
    EXPECT_TRUE(open.IsCommand());
    EXPECT_TRUE(separator.IsSeparator());
    EXPECT_FALSE(separator.IsCommand());
    EXPECT_TRUE(plan.IsCommand());  // a menu-bar item that is a command itself
    EXPECT_EQ(open.ParentItem(), &file);
    EXPECT_EQ(plan.ParentItem(), nullptr);
    EXPECT_EQ(form.Find<ui::MenuItem>("Open1"), &open);

    for (ui::MenuItem* item : {&file, &open, &separator, &plan}) item->UserClick();
    EXPECT_EQ(ran, (std::vector<std::string>{"Open1", "Plan1"}));
}

// A disabled or hidden parent blocks its sub-items, a disabled item blocks itself, and a hidden
// form blocks user clicks. Each state is undone before the next check, so each one is tested
// alone.
TEST_F(MenuTest, DisabledOrHiddenItemsAndTheirSubItemsDoNotRun) {
    file.SetEnabled(false);
    open.UserClick();
    file.SetEnabled(true);
    file.SetVisible(false);
    open.UserClick();
    file.SetVisible(true);
    plan.SetEnabled(false);
    plan.UserClick();
    plan.SetEnabled(true);
    form.Hide();
    plan.UserClick();
    EXPECT_TRUE(ran.empty());
    plan.Click();  // the program may run a command of a hidden form
    EXPECT_EQ(ran, (std::vector<std::string>{"Plan1"}));
}

// The throw stops the handler before finished is set. It is shown as one error box answered OK,
// and a later command still runs.
TEST_F(MenuTest, ExceptionEndsTheCommandWithAnErrorBox) {
    bool finished = false;
    open.OnClick = [&] {
        throw rtl::EInOutError("File not found", 2);
        finished = true;
    };
    // The full form of an expectation: kind, text, the scripted answer, the buttons offered, and
    // no position given.
    boxes.Expect({ui::MessageKind::Error, "File not found", ui::MessageButton::OK,
                  ui::MessageButtons(ui::MessageButton::OK), std::nullopt});
    open.UserClick();
    EXPECT_FALSE(finished);
    plan.UserClick();  // the program goes on
    EXPECT_EQ(ran, (std::vector<std::string>{"Plan1"}));
}

// Setting the same caption twice reports once. An item added to the shown form is announced to the
// observer and marks itself Announced.
TEST_F(MenuTest, CheckedCaptionChangesAreReported) {
    uitest::RecordingObserver observer;
    app.AddObserver(observer);
    plan.SetChecked(true);
    plan.SetCaption("&Dollars(Current 2026)");
    plan.SetCaption("&Dollars(Current 2026)");
    ui::MenuItem& late = file.Add("Exit1", "E&xit");
    app.RemoveObserver(observer);
    EXPECT_EQ(observer.Events,
              (std::vector<std::string>{"Checked Plan1", "Caption Plan1", "Added Exit1"}));
    EXPECT_TRUE(late.Announced());
}

// An ampersand makes the next character the accelerator, reported upper case. A doubled ampersand
// shows one literal ampersand and gives no key. A lone trailing ampersand is dropped with no key,
// and the separator and the empty caption pass through unchanged.
TEST(CaptionText, AcceleratorsAndLiteralAmpersands) {
    struct Case {
        const char* Caption;
        const char* Shown;
        char Key;
    };
    for (const Case& c : {Case{"&File", "File", 'F'}, Case{"E&xit", "Exit", 'X'},
                          Case{"Assu&mptions", "Assumptions", 'M'},
                          Case{"Food && Personal Expenses", "Food & Personal Expenses", 0},
                          Case{"&& &Help", "& Help", 'H'}, Case{"-", "-", 0},
                          Case{"trailing&", "trailing", 0}, Case{"", "", 0}}) {
        EXPECT_EQ(ui::StripAccelerator(c.Caption), c.Shown) << c.Caption;
        EXPECT_EQ(ui::AcceleratorKey(c.Caption), c.Key) << c.Caption;
    }
}

}  // namespace

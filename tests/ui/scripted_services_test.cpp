// The scripted stand-ins report every box or dialog that strays from the script.
#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.hpp"

namespace {

// Uses a bare application with no fixture boxes, and collects script failures as strings instead
// of failing at once, so tests can assert on their wording.
class ScriptTest : public ::testing::Test {
  protected:
    ui::Application app;
    std::vector<std::string> failures;
    ui::ScriptFailure record = [this](const std::string& m) { failures.push_back(m); };
};

// Each expectation is used up by the next MessageBox in order and answered with its scripted
// button.
TEST_F(ScriptTest, BoxesAreAnsweredInOrderAndRecorded) {
    ui::ScriptedMessages boxes(app, record);
    boxes
        .Expect({ui::MessageKind::Warning, "Do you first want to save [a.plan]?",
                 ui::MessageButton::Yes,
                 ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel,
                 ui::Point{50, 110}})
        .Expect(ui::MessageKind::Error, "Data entry error please correct.", ui::MessageButton::OK);
    EXPECT_EQ(
        app.MessageBox(ui::MessageKind::Warning, "Do you first want to save [a.plan]?",
                       ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel,
                       ui::Point{50, 110}),
        ui::MessageButton::Yes);
    EXPECT_EQ(app.MessageBox(ui::MessageKind::Error, "Data entry error please correct.",
                             ui::MessageButton::OK, ui::Point{1, 2}),
              ui::MessageButton::OK);
    // Shown records every box with the position it was actually shown at, even where the
    // expectation gave none.
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].Position, (ui::Point{1, 2}));
    EXPECT_EQ(boxes.Pending(), 0u);
    // The text after << is built only when the check fails, and failures then has an element for
    // front.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(ScriptTest, StrayBoxesAreFailures) {
    {
        ui::ScriptedMessages boxes(app, record);
        // Here the fourth field is left empty and the fifth gives the position the box must be
        // shown at.
        boxes.Expect({ui::MessageKind::Error, "expected", ui::MessageButton::OK, std::nullopt,
                      ui::Point{50, 110}});
        boxes.Expect(ui::MessageKind::Confirmation, "asked", ui::MessageButton::Yes);
        boxes.Expect(ui::MessageKind::Information, "never", ui::MessageButton::OK);
        // Shown at 0,0 instead of 50,110, so this is the first failure.
        app.MessageBox(ui::MessageKind::Error, "expected", ui::MessageButton::OK, ui::Point{0, 0});
        // The script answers Yes but only OK is offered, which is the second failure.
        app.MessageBox(ui::MessageKind::Confirmation, "asked", ui::MessageButton::OK);
        EXPECT_EQ(failures.size(), 2u);  // wrong position; an answer that is not a button
        // The two expected failures are cleared so that only the one raised when boxes is
        // destroyed remains.
        failures.clear();
    }
    // Leaving the scope destroyed boxes with one expectation unused, which adds a "never shown"
    // failure.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("never shown"), std::string::npos) << failures[0];

    failures.clear();
    // With an empty script, this box is a failure that names its kind and text, and it is answered
    // No out of Yes and No.
    ui::ScriptedMessages boxes(app, record);
    EXPECT_EQ(app.MessageBox(ui::MessageKind::Warning, "surprise",
                             ui::MessageButton::Yes | ui::MessageButton::No),
              ui::MessageButton::No);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("unexpected message box: Warning box \"surprise\""),
              std::string::npos)
        << failures[0];
}

// Each scripted service installs itself on the application while it lives and puts back the
// service it replaced when destroyed.
TEST_F(ScriptTest, ServiceIsRestoredWhenTheScriptEnds) {
    ui::MessageService* before = app.GetMessageService();
    ui::DialogService* dialogsBefore = app.GetDialogService();
    {
        ui::ScriptedMessages boxes(app, record);
        ui::ScriptedDialogs dialogs(app, record);
        EXPECT_EQ(app.GetMessageService(), &boxes);
        EXPECT_EQ(app.GetDialogService(), &dialogs);
    }
    EXPECT_EQ(app.GetMessageService(), before);
    EXPECT_EQ(app.GetDialogService(), dialogsBefore);
}

// A save answer without an extension gets the options' default extension appended. An open
// answered with nullopt returns no path. Calls records each dialog's kind and the options it was
// given.
TEST_F(ScriptTest, DialogsAreAnsweredInOrderWithTheDefaultExtension) {
    ui::ScriptedDialogs dialogs(app, record);
    dialogs.ExpectSave("/plans/Mine")
        .ExpectOpen(std::nullopt)
        .ExpectPrint(true)
        .ExpectSave("/plans/old.plan");
    const ui::FileDialogOptions save{"Save Plan File", "Plan Files|*.plan", "plan",
                                     "/prog/",         "JohnSmith",         true};
    EXPECT_EQ(app.ExecuteSaveDialog(save), "/plans/Mine.plan");
    EXPECT_EQ(app.ExecuteOpenDialog(
                  {"Open Plan File", "Plan Files|*.plan", "plan", "/prog/", "Mine", false}),
              std::nullopt);
    EXPECT_TRUE(app.ExecutePrintDialog());
    EXPECT_EQ(app.ExecuteSaveDialog(save), "/plans/old.plan");
    ASSERT_EQ(dialogs.Calls().size(), 4u);
    EXPECT_EQ(dialogs.Calls()[0].Kind, ui::DialogKind::Save);
    EXPECT_EQ(dialogs.Calls()[0].Options, save);
    EXPECT_EQ(dialogs.Calls()[2].Kind, ui::DialogKind::Print);
    EXPECT_TRUE(failures.empty());
}

// A dialog of the wrong kind is a failure and returns no path or false. It still uses up the
// expectation it met, so the next dialog is compared with the next entry and nothing is left to
// report as never shown.
TEST_F(ScriptTest, StrayDialogsAreFailuresAndCancel) {
    {
        ui::ScriptedDialogs dialogs(app, record);
        dialogs.ExpectOpen("/plans/a.plan").ExpectSave("never.plan");
        EXPECT_EQ(app.ExecuteSaveDialog({}), std::nullopt);  // the script has an open dialog
        EXPECT_FALSE(app.ExecutePrintDialog());
    }
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "save dialog shown where the script expects the open dialog");
    EXPECT_EQ(failures[1], "print dialog shown where the script expects the save dialog");

    failures.clear();
    {
        ui::ScriptedDialogs dialogs(app, record);
        dialogs.ExpectPrint(true);
        EXPECT_EQ(app.ExecuteOpenDialog({}), std::nullopt);
    }
    EXPECT_EQ(
        failures,
        (std::vector<std::string>{"open dialog shown where the script expects the print dialog"}));
    failures.clear();
    {
        ui::ScriptedDialogs dialogs(app, record);
        // An expectation that no dialog met is reported when the script is destroyed.
        dialogs.ExpectSave("never.plan");
    }
    EXPECT_EQ(failures, (std::vector<std::string>{"save dialog never shown"}));
}

// ParseFilter reads alternating description and pattern fields split on '|', and splits a pattern
// field on ';' with the spaces trimmed. An empty string, or a description with no pattern after
// it, gives no filters.
TEST(DialogOptions, FilterAndDefaultExtension) {
    EXPECT_EQ(ui::ParseFilter("Plan Files|*.plan"),
              (std::vector<ui::FileFilter>{{"Plan Files", {"*.plan"}}}));
    EXPECT_EQ(ui::ParseFilter("Bitmaps|*.bmp; *.dib|All|*.*"),
              (std::vector<ui::FileFilter>{{"Bitmaps", {"*.bmp", "*.dib"}}, {"All", {"*.*"}}}));
    EXPECT_TRUE(ui::ParseFilter("").empty());
    EXPECT_TRUE(ui::ParseFilter("Lonely").empty());

    struct Case {
        const char* Path;
        const char* Ext;
        const char* Result;
    };
    // The extension is added only when the last part has none. Only '/' separates parts, so the
    // dot in a.d\Mine counts as an extension while the dot in p.d does not. An empty extension
    // leaves the path as is.
    for (const Case& c :
         {Case{"/p/Mine", "plan", "/p/Mine.plan"}, Case{"/p/Mine.plan", "plan", "/p/Mine.plan"},
          Case{"/p/my.plan.bmp", "plan", "/p/my.plan.bmp"},
          Case{"/p.d/Mine", "bmp", "/p.d/Mine.bmp"}, Case{"/p/a.d\\Mine", "bmp", "/p/a.d\\Mine"},
          Case{"/p/Mine", "", "/p/Mine"}}) {
        EXPECT_EQ(ui::WithDefaultExtension(c.Path, c.Ext), c.Result) << c.Path;
    }
}

}  // namespace

// Controls: text changes, check boxes, radio groups, memo lines and inherited looks.
#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.hpp"

namespace {

using uitest::UiTest;

class ControlTest : public UiTest {
  protected:
    // The form is made at member initialization and shown in SetUp. User input only reaches
    // visible controls, as UserCannotTypeIntoAReadOnlyDisabledOrHiddenEdit shows.
    uitest::PlainForm& form = NewForm();
    void SetUp() override { form.Show(); }
};

TEST_F(ControlTest, EditChangeRunsOnEveryChangeByCodeOrUser) {
    auto& edit = form.Add<ui::Edit>("Edit1");
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    edit.SetText("30");
    // Setting the same text again is no change, so OnChange runs once for the two calls. Typing
    // counts as the second change.
    edit.SetText("30");
    edit.UserType("31");
    EXPECT_EQ(edit.Text(), "31");
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlTest, ChangeHandlerMayReplaceTheTypedText) {
    // A handler that puts other text in place of the typed one: the backend must hear about it.
    auto& edit = form.Add<ui::Edit>("Edit5");
    edit.OnChange = [&] {
        // The replacement happens inside the user's typing. The last event shows the backend was
        // told of the replacement text, not left with the typed "J".
        if (edit.Text() == "J") edit.SetText("Mary Smith");
    };
    uitest::RecordingObserver observer;
    app.AddObserver(observer);
    edit.UserType("J");
    app.RemoveObserver(observer);
    EXPECT_EQ(edit.Text(), "Mary Smith");
    EXPECT_EQ(observer.Events.back(), "Text Edit5");
}

TEST_F(ControlTest, UserCannotTypeIntoAReadOnlyDisabledOrHiddenEdit) {
    auto& edit = form.Add<ui::Edit>("Edit3");
    edit.SetText("$1,200");
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    uitest::RecordingObserver observer;
    app.AddObserver(observer);

    edit.SetReadOnly(true);
    edit.UserType("5");
    edit.SetReadOnly(false);
    edit.SetEnabled(false);
    edit.UserType("5");
    edit.SetEnabled(true);
    form.Hide();
    edit.UserType("5");
    app.RemoveObserver(observer);

    EXPECT_EQ(edit.Text(), "$1,200");
    EXPECT_EQ(changes, 0);
    // Each of the three blocked attempts still emits one Text event, while the text and OnChange
    // stay untouched.
    EXPECT_EQ(std::count(observer.Events.begin(), observer.Events.end(), "Text Edit3"), 3);
}

TEST_F(ControlTest, MaxLengthLimitsTypingButNotCode) {
    auto& memo = form.Add<ui::Memo>("Memo1");
    memo.SetMaxLength(4);
    memo.UserType("abcdef");
    // The limit counts bytes: "abcdef" is cut to four bytes.
    EXPECT_EQ(memo.Text(), "abcd");
    memo.UserType("ab\xC3\xA9");  // the limit falls inside "é": the whole character goes
    EXPECT_EQ(memo.Text(), "ab\xC3\xA9");
    // "abc" plus the two-byte "é" is five bytes. A cut at four would split "é", so the whole
    // character is dropped and "abc" remains.
    memo.UserType("abc\xC3\xA9");
    EXPECT_EQ(memo.Text(), "abc");
    // Text set by code ignores MaxLength.
    memo.SetText("longer than four");
    EXPECT_EQ(memo.Text(), "longer than four");
}

TEST_F(ControlTest, MemoLinesAndText) {
    auto& memo = form.Add<ui::Memo>("Memo1");
    // Lines split on CRLF or LF alone. A trailing break adds no empty last line, while leading
    // breaks give empty lines.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"\r\n\r\nKESTROVA\r\n", {"", "", "KESTROVA"}},
    };
    for (const auto& [text, lines] : cases) {
        memo.SetText(text);
        EXPECT_EQ(memo.Lines(), lines) << "text: " << text;
    }
    memo.SetText("INSTRUCTIONS");
    memo.AddLine("");
    memo.AddLine("more");
    // AddLine appends the line followed by CRLF, as does each line of SetLines.
    EXPECT_EQ(memo.Text(), "INSTRUCTIONS\r\n\r\nmore\r\n");
    memo.SetLines({"a", "b"});
    EXPECT_EQ(memo.Text(), "a\r\nb\r\n");
}

TEST_F(ControlTest, CheckBoxClickRunsOnEveryChangeOfItsState) {
    auto& box = form.Add<ui::CheckBox>("CheckBox2");
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    box.SetChecked(true);
    box.SetChecked(true);
    box.UserClick();
    EXPECT_FALSE(box.Checked());
    // The first SetChecked(true) changes the state and the second does not; the user's click
    // unchecks it. That makes two changes and two handler runs.
    EXPECT_EQ(clicks, 2);

    box.SetEnabled(false);
    uitest::RecordingObserver observer;
    app.AddObserver(observer);
    box.UserClick();
    app.RemoveObserver(observer);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks, 2);
    // A click on a disabled box changes nothing and runs no handler, yet still emits one Checked
    // event.
    EXPECT_EQ(observer.Events, (std::vector<std::string>{"Checked CheckBox2"}));
}

TEST_F(ControlTest, RadioButtonsFormAGroupPerContainer) {
    auto& panel = form.Add<ui::Panel>("Panel1");
    auto& group = form.Add<ui::GroupBox>("GroupBox1");
    auto& rent = panel.Add<ui::RadioButton>("RadioButton1");
    auto& own = panel.Add<ui::RadioButton>("RadioButton2");
    auto& single = group.Add<ui::RadioButton>("RadioButton3");
    std::vector<std::string> clicks;
    for (ui::RadioButton* radio : {&rent, &own, &single}) {
        radio->OnClick = [&clicks, radio] { clicks.push_back(radio->Name()); };
    }

    single.SetChecked(true);
    rent.SetChecked(true);
    own.UserClick();
    own.UserClick();  // already checked: nothing happens
    EXPECT_FALSE(rent.Checked());
    EXPECT_TRUE(own.Checked());
    EXPECT_TRUE(single.Checked());  // another container, another group
    // Checking one radio unchecks the others in its container. OnClick runs only when a radio
    // becomes checked, whether by code or by the user.
    EXPECT_EQ(clicks, (std::vector<std::string>{"RadioButton3", "RadioButton1", "RadioButton2"}));

    // Unchecking by code leaves the group with none checked and runs no handler.
    own.SetChecked(false);  // unchecking fires nothing
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(ControlTest, ButtonClickOnlyWhenReachable) {
    auto& panel = form.Add<ui::Panel>("Panel1");
    auto& button = panel.Add<ui::Button>("Button1");
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    button.UserClick();
    panel.Hide();
    button.UserClick();
    panel.Show();
    button.SetEnabled(false);
    button.UserClick();
    // Only the first click counts. A click needs the button and every container above it to be
    // visible and enabled.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, ControlsTakeTheFormsLookUntilGivenTheirOwn) {
    form.SetColor(ui::clYellow);
    auto& label = form.Add<ui::Label>("Label1");
    auto& edit = form.Add<ui::Edit>("Edit1");
    auto& group = form.Add<ui::GroupBox>("GroupBox1");
    auto& radio = group.Add<ui::RadioButton>("RadioButton1");
    EXPECT_EQ(label.Color(), ui::clYellow);
    // An edit keeps its own window colour instead of taking the form's.
    EXPECT_EQ(edit.Color(), ui::clWindow);

    uitest::RecordingObserver observer;
    app.AddObserver(observer);
    form.SetColor(ui::clLime);
    group.SetColor(ui::clMoneyGreen);
    app.RemoveObserver(observer);
    EXPECT_EQ(label.Color(), ui::clLime);
    EXPECT_EQ(radio.Color(), ui::clMoneyGreen);
    // The form's new colour reaches every control that still inherits it, nested ones included;
    // the edit is absent because it has its own colour. The group's own colour then notifies the
    // group and its radio again.
    EXPECT_EQ(observer.Events, (std::vector<std::string>{"Color Form1", "Color Label1",
                                                         "Color GroupBox1", "Color RadioButton1",
                                                         "Color GroupBox1", "Color RadioButton1"}));

    ui::Font bold;
    bold.Height = -16;
    bold.Style = ui::FontStyle::Bold | ui::FontStyle::Underline;
    label.SetFont(bold);
    ui::Font page;
    page.Height = -13;
    form.SetFont(page);
    // A font given to the label stays. The edit and the nested radio inherit the form's font
    // height of -13.
    EXPECT_EQ(label.Font(), bold);
    EXPECT_EQ(edit.Font().Height, -13);
    EXPECT_EQ(radio.Font().Height, -13);
}

TEST_F(ControlTest, TabOrderFollowsCreationAmongFocusableControls) {
    auto& label = form.Add<ui::Label>("Label1");
    auto& first = form.Add<ui::Edit>("Edit1");
    auto& second = form.Add<ui::Edit>("Edit2");
    auto& memo = form.Add<ui::Memo>("Memo1");
    // A label takes no focus: TabOrder -1 and no tab stop. Focusable controls are numbered from 0
    // in creation order, skipping it.
    EXPECT_EQ(label.TabOrder(), -1);
    EXPECT_FALSE(label.TabStop());
    EXPECT_EQ(first.TabOrder(), 0);
    EXPECT_EQ(second.TabOrder(), 1);
    EXPECT_EQ(memo.TabOrder(), 2);
    memo.SetFocus();
    EXPECT_TRUE(memo.Focused());
    // Focusing a control makes it the form's active control.
    EXPECT_EQ(form.ActiveControl(), &memo);
}

}  // namespace

// The generic binder: every control kind at its place, both directions of the binding, the
// title bar and the style, images, menus, the close box, activation, the user's resizing and
// moving, screenshots.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/gfx/recording_bitmap.hpp"
#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/qt/help_window.hpp"
#include "platform/ui/image.hpp"
#include "tests/qt/qt_fixture.hpp"

namespace qttest {
namespace {

// A page with one control of every kind, laid out like the data pages.
class EveryKindForm : public ui::Form {
  public:
    explicit EveryKindForm(const ui::FormInit& init) : Form(init, "TEveryKind") {
        fileMenu.Add("N1", "-");
        SetBorderStyle(ui::BorderStyle::Single);
        SetBounds(24, 255, 0, 0);
        SetClientSize(500, 518);
        SetColor(ui::clYellow);

        label.SetBounds(17, 10, 368, 20);
        label.SetAutoSize(false);
        label.SetCaption("Food && Personal");
        label.SetFont(ui::Font{"MS Sans Serif", -16, ui::FontStyle::Bold | ui::FontStyle::Underline,
                               ui::clRed});
        edit.SetBounds(383, 10, 98, 21);
        edit.SetColor(ui::clAqua);
        edit.SetFont(ui::Font{"MS Sans Serif", -13, ui::FontStyle::Bold, ui::clBlack});
        edit.SetTabOrder(0);
        memo.SetBounds(17, 344, 465, 161);
        memo.SetScrollBars(ui::ScrollStyle::Vertical);
        button.SetBounds(17, 40, 328, 25);
        button.SetCaption("&Update");
        check.SetBounds(24, 80, 97, 17);
        check.SetCaption("Second");
        group.SetBounds(18, 110, 463, 62);
        group.SetCaption("Federal Income Tax Filing Status");
        group.SetColor(ui::clMoneyGreen);
        single.SetBounds(8, 20, 113, 17);
        joint.SetBounds(128, 20, 113, 17);
        panel.SetBounds(17, 190, 464, 58);
        panel.SetCaption("");
        rent.SetBounds(6, 9, 65, 17);
        own.SetBounds(80, 9, 65, 17);
    }

    ui::MainMenu& menu = AddMenu("MainMenu1");
    ui::MenuItem& fileMenu = menu.Add("File1", "&File");
    ui::MenuItem& newItem = fileMenu.Add("New1", "&New");
    ui::MenuItem& planItem = menu.Add("Plan1", "&Plan");  // a command on the menu bar itself
    ui::MenuItem& dollarsItem = menu.Add("Dollars1", "&Dollars(Inflation Adjusted)");
    ui::Label& label = Add<ui::Label>("Label1");
    ui::Edit& edit = Add<ui::Edit>("Edit1");
    ui::Memo& memo = Add<ui::Memo>("Memo1");
    ui::Button& button = Add<ui::Button>("Button1");
    ui::CheckBox& check = Add<ui::CheckBox>("CheckBox1");
    ui::GroupBox& group = Add<ui::GroupBox>("GroupBox1");
    ui::RadioButton& single = group.Add<ui::RadioButton>("RadioButton1");
    ui::RadioButton& joint = group.Add<ui::RadioButton>("RadioButton2");
    ui::Panel& panel = Add<ui::Panel>("Panel1");
    ui::RadioButton& rent = panel.Add<ui::RadioButton>("RadioButton3");
    ui::RadioButton& own = panel.Add<ui::RadioButton>("RadioButton4");
};

QRect BoundsOf(const ui::Control& control) {
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

// Clicks a check box or radio button on its indicator, which every style counts as a hit.
void ClickIndicator(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(6, widget.height() / 2));
}

using FormWindowTest = QtBackendTest;

TEST_F(FormWindowTest, EveryControlKindIsItsWidgetAtTheModelsPlace) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    form.Show();
    qtui::FormWindow& window = WindowOf(form);
    QWidget& client = window.ClientArea();
    QWidget& group = WidgetOf<QGroupBox>(form, "GroupBox1");
    QWidget& panel = WidgetOf<QFrame>(form, "Panel1");

    struct Row {
        const ui::Control& control;
        const char* qtClass;
        const QWidget& parent;
    };
    const std::vector<Row> rows = {
        {form.label, "QLabel", client},        {form.edit, "QLineEdit", client},
        {form.memo, "QPlainTextEdit", client}, {form.button, "QPushButton", client},
        {form.check, "QCheckBox", client},     {form.group, "QGroupBox", client},
        {form.single, "QRadioButton", group},  {form.joint, "QRadioButton", group},
        {form.panel, "QFrame", client},        {form.rent, "QRadioButton", panel},
        {form.own, "QRadioButton", panel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control.Name());
        auto& widget = WidgetOf<QWidget>(form, row.control.Name().c_str());
        EXPECT_STREQ(widget.metaObject()->className(), row.qtClass);
        EXPECT_EQ(widget.geometry(), BoundsOf(row.control));
        EXPECT_EQ(widget.parentWidget(), &row.parent);
        EXPECT_TRUE(widget.isVisible());
    }
    // The outer frame is placed at Left/Top; the window holds the menu bar and the client area.
    EXPECT_EQ(window.pos(), QPoint(24, 255));
    EXPECT_EQ(window.size(), QSize(500, 20 + 518));
    EXPECT_EQ(window.findChild<QMenuBar*>()->geometry(), QRect(0, 0, 500, 20));
    EXPECT_EQ(client.geometry(), QRect(0, 20, 500, 518));
}

TEST_F(FormWindowTest, ColoursFontsAndCaptionsAreTheModels) {
    // One style whatever the desktop's, which draws the colours and places as designed.
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    auto& label = WidgetOf<QLabel>(form, "Label1");
    EXPECT_EQ(label.text(), "Food & Personal");
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Also while another window is active.
    EXPECT_EQ(label.palette().color(QPalette::Inactive, QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(QFontInfo(label.font()).family(),
              "Liberation Sans");  // installed, not just asked for
    EXPECT_EQ(label.font().pixelSize(), 16);
    EXPECT_TRUE(label.font().bold());
    EXPECT_TRUE(label.font().underline());

    auto& edit = WidgetOf<QLineEdit>(form, "Edit1");
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(edit.font().pixelSize(), 13);
    EXPECT_EQ(WidgetOf<QGroupBox>(form, "GroupBox1").palette().color(QPalette::Window),
              QColor(192, 220, 192));
    EXPECT_EQ(WidgetOf<QPushButton>(form, "Button1").text(), "&Update");
    EXPECT_EQ(WindowOf(form).ClientArea().palette().color(QPalette::Window), QColor(255, 255, 0));

    // Changes of look after the window exists reach it too.
    form.button.SetFont(
        ui::Font{"MS Sans Serif", -13, ui::FontStyle::Bold | ui::FontStyle::Italic, ui::clBlack});
    EXPECT_TRUE(WidgetOf<QPushButton>(form, "Button1").font().italic());
    form.edit.SetColor(ui::clLime);
    form.label.SetCaption("A&&B");
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(label.text(), "A&B");
    // A caption is text, never markup, as a name typed with a tag in it is.
    form.label.SetCaption("<b>Ann</b> Lee");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name).toStdString(),
              "<b>Ann</b> Lee");
}

// The title bar has the buttons that the border and its icons ask for, and follows them.
TEST_F(FormWindowTest, TheTitleBarHasTheButtonsOfTheBorderAndItsIcons) {
    struct Row {
        const char* name;
        ui::BorderStyle style;
        ui::BorderIcons icons;
        bool title, close, minimize, maximize;
    };
    using B = ui::BorderStyle;
    const Row rows[] = {
        {"a data page", B::Single, {true, false, false}, true, true, false, false},
        {"the graph page", B::Sizeable, {true, true, true}, true, true, true, true},
        {"the installer", B::Dialog, {true, true, true}, true, true, false, false},
        {"no system menu", B::Single, {false, true, true}, true, false, false, false},
        {"no border", B::None, {true, true, true}, false, false, false, false},
    };
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    form.Show();
    QWidget& window = WindowOf(form);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.SetBorderStyle(row.style);
        form.SetBorderIcons(row.icons);
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), !row.title);
        EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), row.title);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), row.close);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), row.minimize);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), row.maximize);
        EXPECT_TRUE(window.isVisible()) << "shown again after the change";
        // Only a sizeable window can be dragged to another size.
        EXPECT_EQ(window.minimumSize() == window.maximumSize(), row.style != B::Sizeable);
    }
}

TEST_F(FormWindowTest, AMemoShowsTheScrollBarsTheModelAsksFor) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    auto& memo = WidgetOf<QPlainTextEdit>(form, "Memo1");
    const struct {
        ui::ScrollStyle bars;
        bool vertical, horizontal;
    } rows[] = {
        {ui::ScrollStyle::None, false, false},
        {ui::ScrollStyle::Vertical, true, false},
        {ui::ScrollStyle::Horizontal, false, true},
        {ui::ScrollStyle::Both, true, true},
    };
    const auto policy = [](bool shown) {
        return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.bars));
        form.memo.SetScrollBars(row.bars);
        EXPECT_EQ(memo.verticalScrollBarPolicy(), policy(row.vertical));
        EXPECT_EQ(memo.horizontalScrollBarPolicy(), policy(row.horizontal));
    }
}

TEST_F(FormWindowTest, UserActionsReachTheModelAndItsChangesReachTheWidgets) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    form.Show();
    int editChanges = 0;
    form.edit.OnChange = [&] {
        ++editChanges;
        // A handler that refuses a letter: the widget must show what the model kept.
        if (std::string text = form.edit.Text(); text.find('x') != std::string::npos) {
            std::erase(text, 'x');
            form.edit.SetText(text);
        }
        form.label.SetCaption(form.edit.Text());
    };
    auto& edit = WidgetOf<QLineEdit>(form, "Edit1");
    QTest::keyClicks(&edit, "1x2");
    EXPECT_EQ(form.edit.Text(), "12");
    EXPECT_EQ(edit.text(), "12");
    EXPECT_EQ(WidgetOf<QLabel>(form, "Label1").text(), "12");
    EXPECT_GE(editChanges, 3);

    auto& memo = WidgetOf<QPlainTextEdit>(form, "Memo1");
    QTest::keyClicks(&memo, "a");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "b");
    EXPECT_EQ(form.memo.Text(), "a\r\nb");
    form.memo.SetLines({"one", "two"});
    EXPECT_EQ(memo.toPlainText(), "one\ntwo\n");

    int checkClicks = 0;
    form.check.OnClick = [&] { ++checkClicks; };
    auto& check = WidgetOf<QCheckBox>(form, "CheckBox1");
    ClickIndicator(check);
    EXPECT_TRUE(form.check.Checked());
    EXPECT_EQ(checkClicks, 1);

    // Radio buttons form groups by their container; the model unchecks the others.
    form.single.SetChecked(true);
    form.rent.SetChecked(true);
    ClickIndicator(WidgetOf<QRadioButton>(form, "RadioButton2"));
    EXPECT_TRUE(form.joint.Checked());
    EXPECT_FALSE(form.single.Checked());
    EXPECT_FALSE(WidgetOf<QRadioButton>(form, "RadioButton1").isChecked());
    EXPECT_TRUE(WidgetOf<QRadioButton>(form, "RadioButton3").isChecked());
    // Clicking the checked one keeps it checked.
    ClickIndicator(WidgetOf<QRadioButton>(form, "RadioButton2"));
    EXPECT_TRUE(WidgetOf<QRadioButton>(form, "RadioButton2").isChecked());

    form.button.OnClick = [&] {
        form.edit.SetText("set by code");
        form.check.SetEnabled(false);
        form.label.Hide();
        form.memo.SetReadOnly(true);
    };
    QTest::mouseClick(&WidgetOf<QPushButton>(form, "Button1"), Qt::LeftButton);
    EXPECT_EQ(edit.text(), "set by code");
    EXPECT_FALSE(check.isEnabled());
    EXPECT_FALSE(WidgetOf<QLabel>(form, "Label1").isVisible());
    EXPECT_TRUE(memo.isReadOnly());
    ClickIndicator(check);
    EXPECT_TRUE(form.check.Checked());
    EXPECT_EQ(checkClicks, 1);
}

TEST_F(FormWindowTest, EnterOnTheFocusedButtonClicksItAsSpaceDoes) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    form.Show();
    int clicks = 0;
    form.button.OnClick = [&] { ++clicks; };
    qtui::FormWindow& window = WindowOf(form);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& button = WidgetOf<QPushButton>(form, "Button1");
    button.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &button);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    EXPECT_EQ(clicks, 3);
}

// A check box or radio button shows what the form, group box or panel it stands on paints, not a
// button face of its own.
TEST_F(FormWindowTest, ChoiceButtonsShowTheColourBeneathThem) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    form.Show();
    QWidget& client = WindowOf(form).ClientArea();
    // The top right corner of the button, clear of the indicator and the caption, and the parent
    // just beside it.
    const auto inside = [&](const char* name) {
        auto& widget = WidgetOf<QWidget>(form, name);
        return client.grab().toImage().pixelColor(
            widget.mapTo(&client, QPoint(widget.width() - 2, 1)));
    };
    const auto beside = [&](const char* name) {
        auto& widget = WidgetOf<QWidget>(form, name);
        return client.grab().toImage().pixelColor(
            widget.mapTo(&client, QPoint(widget.width() + 2, 1)));
    };
    for (const char* name :
         {"CheckBox1", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(inside(name), beside(name));
    }
    EXPECT_EQ(inside("CheckBox1"), QColor(255, 255, 0));     // the form's
    EXPECT_EQ(inside("RadioButton3"), QColor(255, 255, 0));  // the panel's, which is the form's
    // A colour of its own is painted.
    form.check.SetColor(ui::clAqua);
    EXPECT_EQ(inside("CheckBox1"), QColor(0, 255, 255));
}

// The filter that keeps command keys out of the text widgets lets everything else through: an
// edit and a memo still paint their colour and their text.
TEST_F(FormWindowTest, TheTextWidgetsPaintTheirColourAndText) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    form.edit.SetText("WWWW");
    form.memo.SetColor(ui::clAqua);
    form.memo.SetLines({"WWWW"});
    form.Show();
    for (const char* name : {"Edit1", "Memo1"}) {
        SCOPED_TRACE(name);
        const QImage shot = WidgetOf<QWidget>(form, name).grab().toImage();
        int aqua = 0, dark = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c == QColor(0, 255, 255)) ++aqua;
                if (c.lightness() < 80) ++dark;
            }
        }
        EXPECT_GT(aqua, shot.width() * shot.height() / 4) << "the colour";
        EXPECT_GT(dark, 10) << "the text";
    }
}

// An image shows its picture from its top-left corner, a new picture in place of the old, and
// a picture of another kind of bitmap too.
TEST_F(FormWindowTest, AnImageShowsItsPicture) {
    auto& form = app.CreateForm<PlainForm>("Form1");
    auto& image = form.Add<ui::Image>("Image1");
    image.SetBounds(10, 10, 60, 40);
    form.Show();
    const auto pictureOf = [](gfx::Color color) {
        auto picture = std::make_unique<qtui::QtBitmap>(60, 40);
        picture->Canvas().Brush.Color = color;
        picture->Canvas().FillRect({0, 0, 30, 20});
        return picture;
    };
    QWidget& widget = WidgetOf<QWidget>(form, "Image1");
    image.SetPicture(pictureOf(gfx::RGB(255, 0, 0)));
    EXPECT_EQ(widget.grab().toImage().pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(widget.grab().toImage().pixelColor(45, 30), QColor(255, 255, 255));
    image.SetPicture(pictureOf(gfx::RGB(0, 0, 255)));
    EXPECT_EQ(widget.grab().toImage().pixelColor(5, 5), QColor(0, 0, 255));
    // The tests' recording bitmap reads white everywhere.
    image.SetPicture(std::make_unique<gfx::RecordingBitmap>(60, 40));
    const QImage shown = widget.grab().toImage();
    for (const QPoint at : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(5, 5)})
        EXPECT_EQ(shown.pixelColor(at), QColor(255, 255, 255)) << at.x() << "," << at.y();
}

TEST_F(FormWindowTest, MenuCommandsFireAndTheMenuFollowsTheModel) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    form.Show();
    std::vector<std::string> fired;
    for (ui::MenuItem* item : {&form.newItem, &form.planItem, &form.dollarsItem})
        item->OnClick = [&fired, item] { fired.push_back(item->Name()); };
    form.dollarsItem.SetChecked(true);

    QMenuBar& bar = *WindowOf(form).findChild<QMenuBar*>();
    ASSERT_EQ(bar.actions().size(), 3);
    QMenu* file = bar.actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 2);
    EXPECT_EQ(file->actions()[0]->text(), "&New");
    EXPECT_TRUE(file->actions()[1]->isSeparator());

    file->actions()[0]->trigger();
    bar.actions()[1]->trigger();
    QAction* dollars = bar.actions()[2];
    dollars->trigger();
    EXPECT_EQ(fired, (std::vector<std::string>{"New1", "Plan1", "Dollars1"}));
    // Qt's own toggling of a checked action is the model's to decide.
    EXPECT_TRUE(dollars->isChecked());

    form.dollarsItem.SetChecked(false);
    form.dollarsItem.SetCaption("&Dollars(Current 2026)");
    form.newItem.SetEnabled(false);
    EXPECT_FALSE(dollars->isChecked());
    EXPECT_FALSE(dollars->isCheckable()) << "an unchecked item shows an empty box";
    EXPECT_EQ(dollars->text(), "&Dollars(Current 2026)");
    EXPECT_FALSE(file->actions()[0]->isEnabled());

    // An item added to the shown menu appears at its place and fires.
    ui::MenuItem& exit = form.fileMenu.Add("Exit1", "E&xit");
    exit.OnClick = [&] { fired.push_back("Exit1"); };
    ASSERT_EQ(file->actions().size(), 3);
    file->actions()[2]->trigger();
    EXPECT_EQ(fired.back(), "Exit1");
}

TEST_F(FormWindowTest, TheCloseBoxAsksTheModel) {
    auto& mainForm = app.CreateForm<PlainForm>("Main");
    auto& page = app.CreateForm<PlainForm>("Page");
    bool allowClose = false;
    int closes = 0;
    for (ui::Form* form : {&mainForm, &page}) {
        form->OnCloseQuery = [&](bool& canClose) { canClose = allowClose; };
        form->OnClose = [&] { ++closes; };
        form->SetBounds(20, 20, 300, 200);
    }
    mainForm.Show();
    page.Show();

    WindowOf(page).close();
    EXPECT_TRUE(page.Visible());
    EXPECT_TRUE(WindowOf(page).isVisible());
    EXPECT_EQ(closes, 0);

    allowClose = true;
    WindowOf(page).close();
    EXPECT_FALSE(page.Visible());
    EXPECT_FALSE(WindowOf(page).isVisible());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(app.Terminated());

    // Closing the main form ends the program through the model.
    WindowOf(mainForm).close();
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(app.Terminated());
}

TEST_F(FormWindowTest, TheEventLoopEndsOnlyWhenTheModelTerminates) {
    auto& mainForm = app.CreateForm<PlainForm>("Main");
    int closes = 0;
    mainForm.OnClose = [&] { ++closes; };
    mainForm.SetBounds(20, 20, 300, 200);
    mainForm.Show();
    QTimer::singleShot(0, [&] {
        mainForm.Hide();  // no window left open does not end the loop
        QTimer::singleShot(0, [&] { WindowOf(mainForm).close(); });
    });
    EXPECT_EQ(TheBackend().Exec(), 0);
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(closes, 1);               // ending the loop sent no second close
    EXPECT_EQ(TheBackend().Exec(), 0);  // an ended program runs no loop
}

// Qt on its own would end the loop when the last window that shows is closed: here a message
// box and then the help window while the main form is hidden.
TEST_F(FormWindowTest, ClosingTheLastWindowThatShowsDoesNotEndTheLoop) {
    TempFolder folder;
    const std::string helpFile = WriteGraphPageHelp(folder);
    auto& help = dynamic_cast<qtui::QtHelpViewer&>(TheBackend().Help());
    auto& mainForm = app.CreateForm<PlainForm>("Main");
    mainForm.SetBounds(20, 20, 300, 200);
    mainForm.Show();
    std::vector<std::string> closed;
    QTimer::singleShot(0, [&] {
        mainForm.Hide();
        WhenModalOpens<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
        app.MessageBox(ui::MessageKind::Error, "Data entry error please correct.",
                       ui::MessageButton::OK);
        QTimer::singleShot(20, [&] {
            closed.push_back("box");
            help.ShowContext(helpFile, 400);
            help.Window()->close();
            QTimer::singleShot(20, [&] {
                closed.push_back("help");
                app.Terminate();
            });
        });
    });
    EXPECT_EQ(TheBackend().Exec(), 0);
    EXPECT_EQ(closed, (std::vector<std::string>{"box", "help"}));
    EXPECT_TRUE(app.Terminated());
}

TEST_F(FormWindowTest, ABoxAfterTheEndBeforeAnyLoopStillWaitsForItsAnswer) {
    app.CreateForm<PlainForm>("Main");
    app.Terminate();  // e.g. start-up failed before the loop began
    bool answered = false;
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
        answered = true;
        box.button(QMessageBox::Ok)->click();
    });
    app.MessageBox(ui::MessageKind::Error, "Failed to set data for 'myTop'", ui::MessageButton::OK);
    EXPECT_TRUE(answered);
}

TEST_F(FormWindowTest, OnlyTheProgramActivatesAForm) {
    auto& first = app.CreateForm<PlainForm>("First");
    auto& second = app.CreateForm<PlainForm>("Second");
    int firstActivations = 0;
    first.OnActivate = [&] { ++firstActivations; };
    first.SetBounds(20, 20, 300, 200);
    second.SetBounds(60, 60, 300, 200);
    first.Show();
    second.Show();
    EXPECT_EQ(firstActivations, 1);

    // The window system handing the focus back (after a box, from another program) is no show.
    WindowOf(first).activateWindow();
    QApplication::processEvents();
    WindowOf(second).activateWindow();
    WindowOf(first).activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(firstActivations, 1);
    EXPECT_EQ(app.ActiveForm(), &second);

    first.Show();
    EXPECT_EQ(firstActivations, 2);
}

// A form's window is made when the form is first shown; what changed before must show then.
TEST_F(FormWindowTest, AFormChangedBeforeItsFirstShowingShowsItsLatestState) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    form.SetCaption("Changed while hidden");
    form.SetBounds(40, 50, 0, 0);
    form.SetClientSize(480, 400);
    form.edit.SetText("typed by code");
    form.check.SetChecked(true);
    form.label.Hide();
    form.dollarsItem.SetChecked(true);
    ui::Edit& added = form.Add<ui::Edit>("Edit2");
    added.SetBounds(10, 300, 80, 21);
    form.fileMenu.Add("Exit1", "E&xit");

    form.Show();
    // Showing alone makes the window: the program never asks for it.
    const auto shown = QApplication::topLevelWidgets();
    const auto titled = [](const QWidget* w) { return w->windowTitle() == "Changed while hidden"; };
    ASSERT_EQ(std::count_if(shown.begin(), shown.end(), titled), 1);
    qtui::FormWindow& window = WindowOf(form);
    EXPECT_TRUE(titled(&window));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(40, 50));
    EXPECT_EQ(window.size(), QSize(480, 20 + 400));
    EXPECT_EQ(WidgetOf<QLineEdit>(form, "Edit1").text(), "typed by code");
    EXPECT_TRUE(WidgetOf<QCheckBox>(form, "CheckBox1").isChecked());
    EXPECT_FALSE(WidgetOf<QLabel>(form, "Label1").isVisible());
    EXPECT_EQ(WidgetOf<QLineEdit>(form, "Edit2").geometry(), QRect(10, 300, 80, 21));
    QMenuBar& bar = *window.findChild<QMenuBar*>();
    EXPECT_TRUE(bar.actions()[2]->isChecked());
    EXPECT_EQ(bar.actions()[0]->menu()->actions().size(), 3);

    // From its first showing on, the window follows every change.
    form.Hide();
    form.SetCaption("Changed after");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Changed after");
}

// A title bar would draw a control character as a box: the title shows the caption on one line,
// as an edit keeps its text, whether the caption came before the window or after it. The
// model's caption stays as it was set.
TEST_F(FormWindowTest, TheTitleShowsNoControlCharacterOfTheCaption) {
    const struct {
        const char* name;
        const char* caption;
        const char* title;
    } rows[] = {
        {"line breaks", "Graph Page [ Anna\r\nOle\nSmith\r ]", "Graph Page [ Anna Ole Smith  ]"},
        {"tab and other controls", "Plan Page [ A\tB\x01\u0085C\u007F ]", "Plan Page [ A BC ]"},
        {"characters outside the code page", "Plan Page [ \u0141\u00F3d\u017A \u4E2D ]",
         "Plan Page [ \u0141\u00F3d\u017A \u4E2D ]"},
    };
    int forms = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto& before = app.CreateForm<PlainForm>("Form" + std::to_string(++forms));
        before.SetCaption(row.caption);
        EXPECT_EQ(WindowOf(before).windowTitle().toStdString(), row.title);
        EXPECT_EQ(before.Caption(), row.caption);

        auto& after = app.CreateForm<PlainForm>("Form" + std::to_string(++forms));
        after.Show();
        after.SetCaption(row.caption);
        EXPECT_EQ(WindowOf(after).windowTitle().toStdString(), row.title);
    }
}

TEST_F(FormWindowTest, TheUsersResizingAndMovingGoThroughTheModel) {
    auto& form = app.CreateForm<PlainForm>("Graph");
    form.SetBounds(20, 20, 508, 572);
    int resizes = 0;
    form.OnCanResize = [](int& width, int&, bool&) { width = std::max(width, 400); };
    form.OnResize = [&] { ++resizes; };
    form.Show();
    qtui::FormWindow& window = WindowOf(form);

    window.windowHandle()->resize(300, 300);
    QTest::qWait(20);
    EXPECT_EQ(form.Width(), 400);  // the model's handler kept its minimum
    EXPECT_EQ(form.ClientHeight(), 300);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(window.width(), form.ClientWidth());

    window.windowHandle()->setFramePosition(QPoint(100, 120));
    QTest::qWait(20);
    EXPECT_EQ(form.Left(), 100);
    EXPECT_EQ(form.Top(), 120);

    // The program's own changes are no user actions.
    form.SetBounds(30, 40, 600, 500);
    QTest::qWait(20);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(window.pos(), QPoint(30, 40));
    EXPECT_EQ(window.size(), QSize(form.ClientWidth(), form.ClientHeight()));
}

// Two sizes the program sets in one turn are reported by the window system later, the older
// first: that stale report is no user resize that sends the window back to the older size.
TEST_F(FormWindowTest, TheWindowSystemsLateReportOfAnOlderSizeIsNoUserResize) {
    auto& form = app.CreateForm<PlainForm>("Graph");
    form.SetBounds(20, 20, 508, 572);
    int resizes = 0;
    form.OnResize = [&] { ++resizes; };
    form.Show();
    QTest::qWait(20);
    qtui::FormWindow& window = WindowOf(form);
    resizes = 0;

    form.SetBounds(20, 20, 600, 500);
    const QSize older(form.ClientWidth(), form.ClientHeight());
    form.SetBounds(20, 20, 620, 480);
    const QSize newer(form.ClientWidth(), form.ClientHeight());
    // What a window system that answers each change of the program reports, in order.
    window.windowHandle()->resize(older);
    QTest::qWait(20);
    window.windowHandle()->resize(newer);
    QTest::qWait(20);
    EXPECT_EQ(resizes, 2) << "only the program's own two";
    EXPECT_EQ(form.Width(), 620);
    EXPECT_EQ(form.Height(), 480);
    EXPECT_EQ(window.size(), QSize(form.ClientWidth(), form.ClientHeight()));
}

// Lets no move event through: the window system's position then stays unknown to the model.
class MoveEventEater : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Move; }
};

// A sizeable form that keeps a least size, as the graph page does, shown at its place.
PlainForm& ShowFormWithLeastSize(ui::Application& app, int left, int top) {
    auto& form = app.CreateForm<PlainForm>("Graph");
    form.SetBounds(left, top, 508, 574);
    form.OnCanResize = [](int& width, int& height, bool&) {
        width = std::max(width, 506);
        height = std::max(height, 574);
    };
    form.Show();
    QTest::qWait(20);
    return form;
}

TEST_F(FormWindowTest, ResizingBelowTheMinimumChangesOnlyTheSize) {
    auto& form = ShowFormWithLeastSize(app, 40, 60);
    qtui::FormWindow& window = WindowOf(form);

    // In mid-resize the window system reports a position that is not the frame's; the model's
    // position must not be forced on the window then, or it jumps.
    MoveEventEater eater;
    window.installEventFilter(&eater);
    const QPoint reported = window.pos() + QPoint(-1, -20);
    window.windowHandle()->setFramePosition(reported);
    QTest::qWait(20);
    window.windowHandle()->resize(300, 300);
    QTest::qWait(20);
    window.removeEventFilter(&eater);
    EXPECT_EQ(form.Width(), 506);
    EXPECT_EQ(form.Height(), 574);
    EXPECT_EQ(form.Left(), 40);
    EXPECT_EQ(form.Top(), 60);
    EXPECT_EQ(window.size(), QSize(form.ClientWidth(), form.MenuHeight() + form.ClientHeight()));
    EXPECT_EQ(window.pos(), reported);
}

// A maximized window's size is the window system's: the model lays the page out in it but
// keeps the size the page returns to, and no move of the program's pushes a size meanwhile.
TEST_F(FormWindowTest, AMaximizedWindowReturnsToItsSizeEveryTime) {
    auto& form = ShowFormWithLeastSize(app, 20, 20);
    qtui::FormWindow& window = WindowOf(form);
    const QSize normal = window.size();
    const QRect maximized = window.screen()->availableGeometry();

    for (const bool movedMeanwhile : {false, true, false, true}) {
        SCOPED_TRACE(movedMeanwhile ? "moved while maximized" : "left alone");
        window.showMaximized();
        QTest::qWait(20);
        EXPECT_EQ(form.WindowState(), ui::WindowState::Maximized);
        EXPECT_EQ(window.frameGeometry(), maximized);
        EXPECT_EQ(form.ClientWidth(), window.width());
        EXPECT_EQ(form.ClientHeight(), window.height());
        EXPECT_EQ(form.NormalWidth(), 508);
        EXPECT_EQ(form.NormalHeight(), 574);
        // As the pages' hiding moves every page.
        if (movedMeanwhile) form.SetLeft(30);
        QTest::qWait(20);
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(window.frameGeometry(), maximized);

        window.showNormal();
        QTest::qWait(20);
        EXPECT_EQ(form.WindowState(), ui::WindowState::Normal);
        EXPECT_EQ(window.size(), normal);
        EXPECT_EQ(window.pos(), QPoint(form.Left(), form.Top()));
        EXPECT_EQ(form.Width(), 508);
        EXPECT_EQ(form.Height(), 574);
    }
}

TEST_F(FormWindowTest, AScreenshotOfAHiddenFormIsWritten) {
    auto& form = app.CreateForm<EveryKindForm>("Form1");
    TempFolder folder;
    const std::string png = folder.Path("form.png");

    ASSERT_TRUE(TheBackend().SaveScreenshot(form, png));
    QImage shot(QString::fromStdString(png));
    EXPECT_EQ(shot.size(), QSize(500, 20 + 518));
    EXPECT_EQ(shot.pixelColor(250, 20 + 300), QColor(255, 255, 0));  // the page's colour
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(TheBackend().SaveScreenshot(form, folder.Path("missing/form.png")));
}

// A call posted from an event handler runs when the loop comes to it, never inside the handler,
// and one posted for a form whose application has gone is dropped with the form's window.
TEST_F(FormWindowTest, PostedCallsRunFromTheEventLoop) {
    auto& form = app.CreateForm<PlainForm>("Main");
    form.SetBounds(20, 20, 300, 200);
    form.Show();
    int ran = 0;
    app.PostCall(form, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    QApplication::processEvents();
    EXPECT_EQ(ran, 1);

    {
        ui::Application gone;
        TheBackend().Attach(gone);
        auto& goneForm = gone.CreateForm<PlainForm>("Gone");
        goneForm.Show();
        gone.PostCall(goneForm, [&] { ++ran; });
    }
    TheBackend().Attach(app);
    QApplication::processEvents();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace qttest

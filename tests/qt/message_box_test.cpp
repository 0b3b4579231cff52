// Message boxes: the kind's icon and title, the asked buttons, placed at the asked point or
// centred, modal, and the pressed button comes back to the program.
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <optional>
#include <vector>

#include "tests/qt/qt_fixture.hpp"

namespace qttest {
namespace {

using MessageBoxTest = QtBackendTest;

// The backend is expected to place the box by its frame: here the native window's client area is
// moved onto the asked point after showing, and the frame must still end at that point.
TEST_F(MessageBoxTest, TheBoxsFrameIsAtThePointEvenWhenItsClientAreaWasPutThere) {
    const QPoint asked(54, 345);
    QPoint margins, frameAt;
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
        // What a window manager does that places a new window before it knows its frame.
        box.windowHandle()->setPosition(asked);
        QTest::qWait(20);
        // The client area's offset from the frame's corner; if it is zero, frame and client
        // positions coincide and the final check would pass whatever the backend did, hence the
        // assertion below.
        margins = box.geometry().topLeft() - box.frameGeometry().topLeft();
        frameAt = box.frameGeometry().topLeft();
        box.button(QMessageBox::Ok)->click();
    });
    // The callback was registered first because MessageBox blocks in its modal loop until a button
    // is pressed; the polling timer runs inside that loop.
    app.MessageBox(ui::MessageKind::Error, "Data entry error", ui::MessageButton::OK,
                   ui::Point{asked.x(), asked.y()});
    ASSERT_NE(margins, QPoint(0, 0)) << "a frame is needed to tell the two apart";
    EXPECT_EQ(frameAt, asked);
}

// The test program's screen is 800 by 600; a page's point near its edge would put the box
// partly off it.
TEST_F(MessageBoxTest, ABoxThatWouldLeaveTheScreenMovesTheLeastThatKeepsItOn) {
    // The expected corners below are written with 800 and 600, so a different screen would make
    // every row wrong.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
    struct Row {
        const char* name;
        QPoint asked;
        // Where the frame's top-left corner goes, for a box of w by h.
        QPoint (*topLeft)(int w, int h);
    };
    // Each row moves the box only on the axis that leaves the screen: a 300 by 120 box asked at
    // 700,550 would reach 1000,670 and goes to 500,480, while one asked at -40,100 keeps its y and
    // only x becomes 0.
    const std::vector<Row> rows = {
        {"a page in the lower right corner",
         {700, 550},
         [](int w, int h) { return QPoint(800 - w, 600 - h); }},
        {"a page beyond the left edge", {-40, 100}, [](int, int) { return QPoint(0, 100); }},
        {"a page above the top", {200, -30}, [](int, int) { return QPoint(200, 0); }},
        {"a page at the foot", {100, 590}, [](int, int h) { return QPoint(100, 600 - h); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QRect frame;
        WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
            QTest::qWait(20);  // the window system's last word on the place
            frame = box.frameGeometry();
            box.button(QMessageBox::Ok)->click();
        });
        app.MessageBox(ui::MessageKind::Error, "Data entry error please correct.",
                       ui::MessageButton::OK, ui::Point{row.asked.x(), row.asked.y()});
        // An empty frame means the callback never reached the box.
        ASSERT_FALSE(frame.isEmpty());
        EXPECT_EQ(frame.topLeft(), row.topLeft(frame.width(), frame.height()));
    }
}

TEST_F(MessageBoxTest, TheBoxAppearsWhereAskedAndItsAnswerComesBack) {
    using B = ui::MessageButton;
    struct Row {
        const char* name;
        ui::MessageKind kind;
        ui::MessageButtons buttons;
        std::optional<ui::Point> topLeft;
        std::optional<QMessageBox::StandardButton> press;  // none: Escape
        ui::MessageButton answer;
        QMessageBox::Icon icon;
        const char* title;
    };
    // The third row passes no point and presses Escape, so it checks both centring and that Escape
    // answers Cancel.
    const std::vector<Row> rows = {
        {"an error at a page's point", ui::MessageKind::Error, B::OK, ui::Point{54, 345},
         QMessageBox::Ok, B::OK, QMessageBox::Critical, "Error"},
        {"the save question answered No", ui::MessageKind::Confirmation, B::Yes | B::No | B::Cancel,
         ui::Point{50, 110}, QMessageBox::No, B::No, QMessageBox::Question, "Confirm"},
        {"a warning escaped is cancelled", ui::MessageKind::Warning, B::OK | B::Cancel,
         std::nullopt, std::nullopt, B::Cancel, QMessageBox::Warning, "Warning"},
        {"a notice centred", ui::MessageKind::Information, B::OK, std::nullopt, QMessageBox::Ok,
         B::OK, QMessageBox::Information, "Information"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QPoint shownAt;
        QRect shownFrame;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        QMessageBox::StandardButtons offered;
        bool modal = false;
        // Starting values differ from the expected ones, so a box the callback never saw fails the
        // checks instead of passing.
        Qt::TextFormat format = Qt::AutoText;
        WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
            shownAt = box.pos();
            shownFrame = box.frameGeometry();
            icon = box.icon();
            title = box.windowTitle();
            text = box.text();
            offered = box.standardButtons();
            modal = box.isModal();
            format = box.textFormat();
            if (row.press) {
                box.button(*row.press)->click();
            } else {
                QTest::keyClick(&box, Qt::Key_Escape);
            }
        });
        // The text carries a CRLF and a bold tag: the box must show a plain LF and keep the tag as
        // literal characters.
        const ui::MessageButton answer = app.MessageBox(
            row.kind, "Data entry error\r\nplease <b>correct</b>.", row.buttons, row.topLeft);

        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(icon, row.icon);
        EXPECT_EQ(title, row.title);
        EXPECT_EQ(text, "Data entry error\nplease <b>correct</b>.");
        EXPECT_TRUE(modal);
        EXPECT_EQ(format, Qt::PlainText);  // a file's message is never read as markup
        // Checks both ways for each of the four buttons: an asked button must be offered, and one
        // not asked must be absent.
        for (B button : {B::OK, B::Cancel, B::Yes, B::No}) {
            const auto standard = button == B::OK       ? QMessageBox::Ok
                                  : button == B::Cancel ? QMessageBox::Cancel
                                  : button == B::Yes    ? QMessageBox::Yes
                                                        : QMessageBox::No;
            EXPECT_EQ(offered.testFlag(standard), row.buttons.Has(button));
        }
        if (row.topLeft) {
            // For a top-level widget pos() is the frame's corner, the same point the first test
            // measures.
            EXPECT_EQ(shownAt, QPoint(row.topLeft->X, row.topLeft->Y));
        } else {
            const QPoint screenCentre =
                QGuiApplication::primaryScreen()->availableGeometry().center();
            // Three pixels of slack allow for halving odd widths and heights when centring.
            EXPECT_NEAR(shownFrame.center().x(), screenCentre.x(), 3);
            EXPECT_NEAR(shownFrame.center().y(), screenCentre.y(), 3);
        }
    }
}

// The rows expect Yes for the save question and OK for the transfer notice when Return is pressed
// with nothing chosen.
TEST_F(MessageBoxTest, EnterPressesTheDefaultButton) {
    using B = ui::MessageButton;
    struct Row {
        const char* text;
        ui::MessageButtons buttons;
        ui::MessageButton answer;
    };
    const std::vector<Row> rows = {
        {"Do you first want to save [Double.plan]?", B::Yes | B::No | B::Cancel, B::Yes},
        {"There may have been a file transfer problem.", B::OK | B::Cancel, B::OK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
            // Return goes to the focused widget, which passes it to the default button; the box
            // itself takes it if nothing has focus.
            QWidget* focused = box.focusWidget();
            QTest::keyClick(focused ? focused : &box, Qt::Key_Return);
        });
        // No point is given, so the box is centred; only the answer matters here.
        EXPECT_EQ(app.MessageBox(ui::MessageKind::Warning, row.text, row.buttons, std::nullopt),
                  row.answer);
    }
}

}  // namespace
}  // namespace qttest

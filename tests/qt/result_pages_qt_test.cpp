// The graph and plan table pages in real windows, driven by the keyboard: the keys of their File
// menus, and Ctrl+C on the table; and the bitmap the graph page saves.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/ui/scripted_services.hpp"
#include "tests/qt/qt_planner.hpp"

namespace qttest {
namespace {

using ResultPagesQtTest = QtPlannerTest;

// The action of an item in a drop-down menu of the window's menu bar, found by captions.
QAction* DropDownAction(QWidget& window, const QString& menu, const QString& item) {
    for (QAction* entry : window.findChild<QMenuBar*>()->actions()) {
        if (entry->text() != menu || !entry->menu()) continue;
        for (QAction* action : entry->menu()->actions()) {
            if (action->text() == item) return action;
        }
    }
    ADD_FAILURE() << "no item " << item.toStdString() << " in " << menu.toStdString();
    return nullptr;
}

// A key pressed as the user presses it: into the active window, where the focus is.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, key, modifiers);
}

// The Planner drawing on the program's own bitmaps.
using RealPicturesTest = QtPlannerTestOn<qtui::QtBitmapFactory>;

// Save Bitmap writes the graph as the page shows it, pixel for pixel.
TEST_F(RealPicturesTest, SaveBitmapWritesTheGraphAsThePageShowsIt) {
    app.ShowMainForm();
    ui::ScriptedDialogs dialogs(app, [](const std::string& failure) { ADD_FAILURE() << failure; });
    TempFolder folder;
    dialogs.ExpectSave(folder.Path("graph.bmp"));
    pages::Tf1graph& graph = planner.f1graph();
    graph.Find<ui::MenuItem>("SaveBitmap1")->UserClick();
    const QImage saved = QImage(QString::fromStdString(folder.Path("graph.bmp")), "BMP")
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), QSize(graph.Image1.Width(), graph.Image1.Height()));
    const QImage shown = qtui::ToQImage(*graph.Image1.Picture())
                             .copy(0, 0, saved.width(), saved.height())
                             .convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) differing += saved.pixel(x, y) != shown.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(ResultPagesQtTest, TheFileKeysShowBesideTheirItemsAndRunThemOnBothResultPages) {
    app.ShowMainForm();
    struct Key {
        const char* item;
        const char* caption;
        Qt::Key key;
        const char* shown;  // beside the caption
    };
    const struct {
        int page;
        std::vector<Key> keys;
    } pagesAndKeys[] = {
        {pages::GraphPageNumber,
         {{"New1", "&New", Qt::Key_N, "Ctrl+N"},
          {"Open1", "&Open", Qt::Key_O, "Ctrl+O"},
          {"Save1", "&Save", Qt::Key_S, "Ctrl+S"},
          {"PrintGraph1", "&Print Graph", Qt::Key_P, "Ctrl+P"},
          {"Exit1", "E&xit", Qt::Key_Q, "Ctrl+Q"}}},
        {pages::PlanPageNumber,
         {{"New1", "&New", Qt::Key_N, "Ctrl+N"},
          {"Open1", "&Open", Qt::Key_O, "Ctrl+O"},
          {"Save1", "&Save", Qt::Key_S, "Ctrl+S"},
          {"PrintPlan1", "&Print Plan", Qt::Key_P, "Ctrl+P"},
          {"Exit1", "E&xit", Qt::Key_Q, "Ctrl+Q"}}},
    };
    for (const auto& row : pagesAndKeys) {
        pages::Page& page = planner.PageWindow(row.page);
        SCOPED_TRACE(page.Name());
        if (!page.Visible()) planner.f1graph().LeaveTo(row.page);
        // Each item tells when it is chosen, in place of its command.
        std::vector<std::string> chosen;
        for (const Key& key : row.keys) {
            page.Find<ui::MenuItem>(key.item)->OnClick = [&chosen, &key] {
                chosen.push_back(key.item);
            };
        }
        QWidget& window = WindowOf(page);
        for (const Key& key : row.keys) {
            SCOPED_TRACE(key.item);
            QAction* action = DropDownAction(window, "&File", key.caption);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->shortcut().toString(QKeySequence::NativeText).toStdString(),
                      key.shown);
            chosen.clear();
            Press(window, key.key, Qt::ControlModifier);
            EXPECT_EQ(chosen, std::vector<std::string>{key.item});
        }
    }
}

TEST_F(ResultPagesQtTest, ExitsKeyAsksTheSaveQuestionAndCancelKeepsTheProgramRunning) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::PlanPageNumber);
    QString asked;
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
        asked = box.text();
        box.button(QMessageBox::Cancel)->click();
    });
    Press(WindowOf(planner.f2plan()), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(asked.toStdString(),
              "Do you first want to RENAME [JohnSmith.plan] and save it as a new file?");
    EXPECT_FALSE(app.Terminated());
    EXPECT_TRUE(planner.f2plan().Visible());
}

// Ctrl+C, and every other key of the platform's copy (Ctrl+Insert), copies what Copy Selection
// copies: the block the user selected, row by row, and the selection then collapses to its
// top-left cell.
TEST_F(ResultPagesQtTest, CtrlCOnTheTableCopiesTheSelectedBlockAsCopySelectionDoes) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::PlanPageNumber);
    pages::Tf2plan& page = planner.f2plan();
    const char* cells[3][2] = {{"a1", "b1"}, {"a2", "(-$2)"}, {"a3", "b3"}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col) page.sgrid.SetCell(2 + col, 4 + row, cells[row][col]);
    }
    auto& view = WidgetOf<QTableView>(page, "sgrid");
    const auto click = [&](int col, int row, Qt::KeyboardModifiers modifiers) {
        const QModelIndex index = view.model()->index(row - 1, col - 1);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(index).center());
    };
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        click(2, 4, {});
        click(3, 6, Qt::ShiftModifier);
        ASSERT_EQ(page.sgrid.Selection(), (ui::GridRect{2, 4, 3, 6}));
        QGuiApplication::clipboard()->setText("held before");

        Press(WindowOf(page), key, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
                  "a1\tb1\r\na2\t(-$2)\r\na3\tb3\r\n");
        EXPECT_EQ(page.sgrid.Selection(), (ui::GridRect{2, 4, 2, 4}));
        EXPECT_EQ(view.selectionModel()->selectedIndexes(),
                  QModelIndexList{view.model()->index(3, 1)});
    }

    QAction* item = DropDownAction(WindowOf(page), "&Copy", "Copy &Selection");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut().toString(QKeySequence::NativeText).toStdString(), "Ctrl+C");
}

// Every heading of the table shows whole in the font of the page's window: a column narrower
// than its heading widens to it (2 pixels before the text, the grid line after it); the others
// and the spacers keep their widths.
TEST_F(ResultPagesQtTest, APlanTableColumnNarrowerThanItsHeadingWidensToIt) {
    app.ShowMainForm();
    planner.f1graph().LeaveTo(pages::PlanPageNumber);
    auto& view = WidgetOf<QTableView>(planner.f2plan(), "sgrid");
    const QHeaderView& top = *view.horizontalHeader();
    const QFontMetrics metrics(top.font());
    const char* const headings[] = {"   Net Worth",
                                    "Tax Deferred",
                                    "Taxable Invest",
                                    "   Property",
                                    " Mortgage",
                                    " Other Debt",
                                    "",
                                    "  Expenses",
                                    "Income Taxes",
                                    "Property Tax",
                                    "",
                                    "   Income",
                                    " Salaries",
                                    " Pensions",
                                    "Social Security",
                                    "Invest Return",
                                    " Distribution"};
    const int widths[] = {92, 84, 92, 82, 75, 75, 10, 75, 90, 82, 10, 70, 70, 75, 95, 85, 81};
    ASSERT_EQ(top.count(), 17);
    for (int section = 0; section < 17; ++section) {
        SCOPED_TRACE(headings[section]);
        const int whole = 2 + metrics.horizontalAdvance(QString::fromLatin1(headings[section])) + 1;
        EXPECT_EQ(top.sectionSize(section), std::max(widths[section] + 1, whole));
    }
    EXPECT_EQ(top.sectionSize(6), 11);  // a spacer
}

}  // namespace
}  // namespace qttest

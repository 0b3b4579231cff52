// The string grid as a table view: fixed row and column as headers, cells read from the model
// and painted, the selection in both directions, nothing to edit or resize, and what a screen
// reader finds of it; a control kind the backend does not know.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <array>

#include "tests/qt/qt_fixture.hpp"

namespace qttest {
namespace {

class GridForm : public ui::Form {
  public:
    explicit GridForm(const ui::FormInit& init) : Form(init, "TGridForm") {
        SetBounds(10, 10, 400, 300);
        grid.SetAlign(ui::Align::Client);
        grid.SetColor(ui::clAqua);
        grid.SetFixedColor(ui::clYellow);
        grid.SetDefaultRowHeight(19);
        grid.SetColCount(4);
        grid.SetRowCount(30);
        grid.SetColWidth(0, 35);
        grid.SetColWidth(2, 10);  // a spacer, without a heading
        grid.SetColWidth(3, 12);  // narrower than its heading
        for (int col : {0, 1, 3}) grid.SetCell(col, 0, "   T" + std::to_string(col));
        for (int row = 1; row < 40; ++row) grid.SetCell(0, row, std::to_string(row));
        grid.SetCell(1, 1, "$1,000");
        grid.SetCell(3, 35, "kept");
    }
    ui::StringGrid& grid = Add<ui::StringGrid>("sgrid");
};

class StringGridViewTest : public QtBackendTest {
  protected:
    StringGridViewTest() : form(app.CreateForm<GridForm>("Form1")) {
        form.Show();
        view = &WidgetOf<QTableView>(form, "sgrid");
    }
    QString Shown(int col, int row) const {
        return view->model()->index(row - 1, col - 1).data().toString();
    }
    QString Header(Qt::Orientation orientation, int section) const {
        return view->model()->headerData(section - 1, orientation).toString();
    }
    void Click(int col, int row, Qt::KeyboardModifiers modifiers = {}) {
        const QModelIndex index = view->model()->index(row - 1, col - 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(index).center());
    }

    GridForm& form;
    QTableView* view = nullptr;
};

TEST_F(StringGridViewTest, FixedRowAndColumnAreHeadersInTheFixedColour) {
    EXPECT_EQ(view->model()->rowCount(), 29);
    EXPECT_EQ(view->model()->columnCount(), 3);
    EXPECT_EQ(Shown(1, 1), "$1,000");
    EXPECT_EQ(Header(Qt::Horizontal, 1), "   T1");  // leading blanks kept
    EXPECT_EQ(Header(Qt::Vertical, 5), "5");
    // Each cell is followed by its grid line; a column narrower than its heading widens to show
    // it whole, 2 pixels in from the left, in the font the heading is drawn in.
    EXPECT_EQ(view->horizontalHeader()->sectionSize(1), 11);
    const QFontMetrics metrics(view->horizontalHeader()->font());
    EXPECT_EQ(view->horizontalHeader()->sectionSize(2),
              2 + metrics.horizontalAdvance(QStringLiteral("   T3")) + 1);
    // The first column too, when a new heading no longer fits.
    form.grid.SetColWidth(1, 12);
    form.grid.SetCell(1, 0, "   T1 wide");
    EXPECT_EQ(view->horizontalHeader()->sectionSize(0),
              2 + metrics.horizontalAdvance(QStringLiteral("   T1 wide")) + 1);
    EXPECT_EQ(view->verticalHeader()->width(), 36);
    EXPECT_EQ(view->verticalHeader()->sectionSize(0), 20);
    EXPECT_EQ(view->horizontalHeader()->height(), 20);
    EXPECT_EQ(view->horizontalHeader()->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(0, 255, 255));

    // Nothing to edit or resize, and a fixed cell selects nothing.
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(view->model()->flags(view->model()->index(0, 0)) & Qt::ItemIsEditable);
    for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
        EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
        EXPECT_FALSE(header->sectionsClickable());
    }

    // The rows scroll under the fixed row, which stays in place.
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    const QRect fixedRow = view->horizontalHeader()->geometry();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    EXPECT_EQ(view->horizontalHeader()->geometry(), fixedRow);
    EXPECT_GT(view->rowAt(0), 0);

    // A larger count shows the text the grid kept.
    form.grid.SetRowCount(36);
    EXPECT_EQ(Shown(3, 35), "kept");
    EXPECT_EQ(Header(Qt::Vertical, 35), "35");
}

// A fixed cell ends in a black grid line on its right and at its bottom, over its own colour.
TEST_F(StringGridViewTest, FixedCellsEndInBlackGridLines) {
    const QImage heading = view->horizontalHeader()->grab().toImage();
    const int right = view->horizontalHeader()->sectionSize(0) - 1;  // 11 pixels wide
    const int bottom = heading.height() - 1;
    EXPECT_EQ(heading.pixelColor(right, 5), QColor(Qt::black));
    EXPECT_EQ(heading.pixelColor(5, bottom), QColor(Qt::black));
    EXPECT_EQ(heading.pixelColor(right - 1, 5), QColor(255, 255, 0));
    EXPECT_EQ(heading.pixelColor(5, bottom - 1), QColor(255, 255, 0));
}

// Each cell shows its own text: the corner, as the plan table's "Age1", and nothing of the
// heading beside it; the headings, the ages and the figures.
TEST_F(StringGridViewTest, EachCellShowsItsText) {
    QHeaderView& top = *view->horizontalHeader();
    QHeaderView& left = *view->verticalHeader();
    const QRect corner(left.x(), top.y(), left.width(), top.height());
    const QRect figure = view->visualRect(view->model()->index(0, 0));
    const auto shot = [&] {
        return std::array{view->grab(corner).toImage(), top.grab().toImage(), left.grab().toImage(),
                          view->viewport()->grab(figure).toImage()};
    };
    const auto shown = shot();
    form.grid.SetCell(1, 0, "   other");
    EXPECT_EQ(shot()[0], shown[0]) << "the heading beside it changed the corner";
    EXPECT_NE(shot()[1], shown[1]) << "a heading's text did not show";
    form.grid.SetCell(0, 2, "");
    EXPECT_NE(shot()[2], shown[2]) << "an age did not show";
    form.grid.SetCell(0, 0, "");
    EXPECT_NE(shot()[0], shown[0]) << "the corner cell's text did not show";
    form.grid.SetCell(1, 1, "");
    EXPECT_NE(shot()[3], shown[3]) << "a figure did not show";
}

TEST_F(StringGridViewTest, SelectionGoesBothWays) {
    form.grid.SetSelection({1, 2, 2, 4});
    QItemSelectionModel& selection = *view->selectionModel();
    EXPECT_EQ(selection.currentIndex(), view->model()->index(3, 1));
    EXPECT_EQ(selection.selectedIndexes().size(), 6);
    EXPECT_TRUE(selection.isSelected(view->model()->index(1, 0)));

    Click(3, 2);
    EXPECT_EQ(form.grid.Selection(), (ui::GridRect{3, 2, 3, 2}));
    Click(1, 5, Qt::ShiftModifier);  // from the anchor to here
    EXPECT_EQ(form.grid.Selection(), (ui::GridRect{1, 2, 3, 5}));
    EXPECT_EQ(form.grid.Col(), 1);
    EXPECT_EQ(form.grid.Row(), 5);

    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.grid.Selection(), (ui::GridRect{1, 2, 3, 5}));
    form.grid.SetCurrentCell(2, 2);
    EXPECT_EQ(selection.selectedIndexes(), QModelIndexList{view->model()->index(1, 1)});
}

// What a screen reader finds of the grid: every cell, the fixed ones too, each at its place on
// the screen and found again there; the selection; the cell with the focus; and after the grid
// loses rows, the cells that stay.
TEST_F(StringGridViewTest, AScreenReaderFindsEachCellWhereItStandsAndWhatIsSelected) {
    QAccessibleInterface& table = *QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface& cells = *table.tableInterface();
    EXPECT_EQ(table.childCount(), 30 * 4);
    QAccessibleInterface& cell = *cells.cellAt(1, 2);  // the grid's column 3, row 2
    EXPECT_EQ(cell.tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell.tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(cell.tableCellInterface()->rowExtent(), 1);
    EXPECT_EQ(cell.tableCellInterface()->columnExtent(), 1);
    // A cell says its text once and holds nothing further.
    EXPECT_EQ(cells.cellAt(0, 0)->text(QAccessible::Name), "$1,000");
    EXPECT_EQ(cells.cellAt(0, 0)->text(QAccessible::Description), "");
    EXPECT_EQ(cell.childCount(), 0);
    EXPECT_EQ(cell.indexOfChild(cells.cellAt(0, 0)), -1);
    EXPECT_EQ(table.indexOfChild(&table), -1);
    const QRect at = cell.rect();
    EXPECT_EQ(table.childAt(at.center().x(), at.center().y()), &cell);
    // The corner stands left of the first heading, which stands over the first column.
    const QRect corner = table.child(0)->rect();
    const QRect first = table.child(1)->rect();
    EXPECT_EQ(corner.top(), first.top());
    EXPECT_EQ(corner.height(), first.height());
    EXPECT_EQ(corner.right() + 1, first.left());
    EXPECT_EQ(first.left(), cells.cellAt(0, 0)->rect().left());
    // Its heading stands above it, its row's age beside it.
    const QRect heading = cell.tableCellInterface()->columnHeaderCells().front()->rect();
    // Each fixed cell takes its grid line too.
    EXPECT_EQ(heading.left(), at.left());
    EXPECT_EQ(heading.width(), at.width() + 1);
    EXPECT_EQ(heading.bottom() + 1, at.top() - view->rowViewportPosition(1));
    const QRect age = cell.tableCellInterface()->rowHeaderCells().front()->rect();
    EXPECT_EQ(age.top(), at.top());
    EXPECT_EQ(age.height(), at.height() + 1);
    EXPECT_LT(age.right(), at.left());

    form.grid.SetSelection({1, 2, 2, 4});  // two columns of three rows
    EXPECT_EQ(cells.selectedCellCount(), 6);
    EXPECT_TRUE(cells.selectedCells().contains(cells.cellAt(3, 1)));
    EXPECT_TRUE(cells.cellAt(1, 0)->state().selected);
    EXPECT_FALSE(cells.cellAt(1, 2)->state().selected);
    EXPECT_TRUE(cells.selectedRows().isEmpty());
    form.grid.SetSelection({1, 1, 3, 2});  // the first two rows whole
    EXPECT_EQ(cells.selectedRows(), (QList<int>{0, 1}));
    // The selection is the user's to make, not the screen reader's.
    EXPECT_FALSE(cells.selectRow(3));
    EXPECT_FALSE(cells.selectColumn(1));
    EXPECT_FALSE(cells.unselectRow(0));
    EXPECT_FALSE(cells.unselectColumn(0));

    WindowOf(form).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&WindowOf(form)));
    view->setFocus();
    form.grid.SetCurrentCell(2, 5);
    EXPECT_TRUE(cells.cellAt(4, 1)->state().focused);
    EXPECT_FALSE(cells.cellAt(1, 0)->state().focused);

    // Fewer years: the rows gone are no cells.
    ASSERT_NE(cells.cellAt(20, 0), nullptr);
    form.grid.SetRowCount(10);
    EXPECT_EQ(table.childCount(), 10 * 4);
    EXPECT_EQ(cells.cellAt(20, 0), nullptr);
    EXPECT_NE(cells.cellAt(8, 0), nullptr) << "the last row";
    EXPECT_EQ(cells.cellAt(0, 0)->text(QAccessible::Name), "$1,000");
}

// A control no binding knows.
class Gauge : public ui::Control {
  public:
    explicit Gauge(const ui::ControlInit& init)
        : Control(init, Focusable::No, ui::clBtnFace, true) {}
};

using UnknownKindTest = QtBackendTest;

TEST_F(UnknownKindTest, AControlKindTheBackendDoesNotKnowIsAnError) {
    auto& form = app.CreateForm<PlainForm>("Form1");
    form.Add<Gauge>("Gauge1");
    EXPECT_THROW(TheBackend().WindowOf(form), std::logic_error);
}

}  // namespace
}  // namespace qttest

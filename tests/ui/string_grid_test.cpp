// The string grid: cells kept beyond the counts, column widths, and a selection that never
// leaves the cells outside the fixed row and column.
#include "platform/ui/string_grid.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/ui/ui_fixture.hpp"

namespace {

// Counts Content and Selection notices separately.
class GridNotices : public ui::Observer {
  public:
    int content = 0;
    int selection = 0;
    void PropertyChanged(ui::Component&, ui::Property p) override {
        if (p == ui::Property::Content) ++content;
        if (p == ui::Property::Selection) ++selection;
    }
};

class StringGridTest : public uitest::UiTest {
  protected:
    // Every test starts from a 4 by 5 grid on a new form.
    StringGridTest() : grid(NewForm().Add<ui::StringGrid>("sgrid")) {
        grid.SetColCount(4);
        grid.SetRowCount(5);
    }
    ui::StringGrid& grid;
};

// Text at column 3, row 8, lies beyond the 5 rows, yet it survives the row count shrinking to 2
// and growing to 9. Unset cells read as empty even far outside the counts, while negative indices
// throw.
TEST_F(StringGridTest, CellsOutsideTheCountsKeepTheirTextForALargerCount) {
    grid.SetCell(3, 8, "kept");
    EXPECT_EQ(grid.Cell(3, 8), "kept");
    grid.SetRowCount(2);
    grid.SetRowCount(9);
    EXPECT_EQ(grid.Cell(3, 8), "kept");
    EXPECT_EQ(grid.Cell(2, 8), "");
    EXPECT_EQ(grid.Cell(40, 70), "");
    EXPECT_THROW(grid.Cell(-1, 0), rtl::ERangeError);
    EXPECT_THROW(grid.SetCell(0, -1, "x"), rtl::ERangeError);
}

// Writing the same text or the same selection again sends no notice, so five calls give two
// content notices and one selection notice.
TEST_F(StringGridTest, TellsTheBackendOfEveryRealChangeOnly) {
    GridNotices notices;
    app.AddObserver(notices);
    grid.SetCell(1, 1, "$5");
    grid.SetCell(1, 1, "$5");  // a refresh that writes the same text
    grid.SetCell(1, 1, "$6");
    grid.SetSelection({1, 1, 2, 2});
    grid.SetSelection({1, 1, 2, 2});
    EXPECT_EQ(notices.content, 2);
    EXPECT_EQ(notices.selection, 1);
    app.RemoveObserver(notices);
}

// SetColWidth overrides the default for one column, new columns take the default, and a new
// default resets every column. Column index 6 equals the count and throws, and a column count of 1
// or a row count of 0 is refused.
TEST_F(StringGridTest, ColumnWidthsFollowTheDefaultUntilSetOneByOne) {
    grid.SetDefaultColWidth(84);
    grid.SetColWidth(0, 35);
    EXPECT_EQ(grid.ColWidth(0), 35);
    EXPECT_EQ(grid.ColWidth(3), 84);
    grid.SetColCount(6);
    EXPECT_EQ(grid.ColWidth(5), 84);
    grid.SetDefaultColWidth(50);  // a new default gives every column its width
    EXPECT_EQ(grid.ColWidth(0), 50);
    EXPECT_THROW(grid.ColWidth(6), rtl::ERangeError);
    EXPECT_THROW(grid.SetColCount(1), std::invalid_argument);
    EXPECT_THROW(grid.SetRowCount(0), std::invalid_argument);
}

// In the 4 by 5 grid, requests are clipped to columns 1 to 3 and rows 1 to 4, keeping out of the
// fixed row and column 0. The current cell becomes the rectangle's bottom-right corner.
TEST_F(StringGridTest, SelectionStaysOutsideTheFixedCellsAndInsideTheCounts) {
    struct Row {
        const char* name;
        ui::GridRect asked;
        ui::GridRect held;
        int col, row;  // the current cell
    };
    const Row rows[] = {
        {"one cell", {2, 3, 2, 3}, {2, 3, 2, 3}, 2, 3},
        {"a range: current at its bottom-right", {1, 2, 3, 4}, {1, 2, 3, 4}, 3, 4},
        {"over the fixed row and column", {0, 0, 2, 1}, {1, 1, 2, 1}, 2, 1},
        {"beyond the counts", {2, 3, 9, 9}, {2, 3, 3, 4}, 3, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        grid.SetSelection(row.asked);
        EXPECT_EQ(grid.Selection(), row.held);
        EXPECT_EQ(grid.Col(), row.col);
        EXPECT_EQ(grid.Row(), row.row);
    }
}

// A drag from (3,4) back to (1,2) gives the normalised rectangle, with the current cell where the
// drag ended. Cutting the rows to 3 pulls the bottom to row 2, and setting the current cell
// collapses the selection to that one cell.
TEST_F(StringGridTest, TheCurrentCellCollapsesTheSelectionAndFewerRowsShrinkIt) {
    grid.UserSelect({3, 4}, {1, 2});  // dragged up and to the left
    EXPECT_EQ(grid.Selection(), (ui::GridRect{1, 2, 3, 4}));
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 2);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Selection(), (ui::GridRect{1, 2, 3, 2}));
    grid.SetCurrentCell(2, 1);
    EXPECT_EQ(grid.Selection(), (ui::GridRect{2, 1, 2, 1}));
}

}  // namespace

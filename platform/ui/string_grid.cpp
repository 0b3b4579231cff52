// The string grid's cells, sizes and selection.
#include "platform/ui/string_grid.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/rtl/exceptions.hpp"

namespace ui {

namespace {

// Below this count the grid would hold no cell outside its fixed row or column.
constexpr int MinimumCount = 2;

// Any count below 2 throws std::invalid_argument and leaves the grid unchanged.
void RequireCount(int count) {
    if (count < MinimumCount)
        throw std::invalid_argument("a string grid needs two columns and two rows at least");
}

// Only negative indices are refused. Indices beyond the counts are allowed, because cells are
// stored independently of the counts.
void RequireCell(int col, int row) {
    if (col < 0 || row < 0) throw rtl::ERangeError();
}

}  // namespace

// Starts with five columns of the default width; rowCount_ defaults to five rows.
StringGrid::StringGrid(const ControlInit& init)
    : Control(init, Focusable::Yes, clWindow, false), colWidths_(5, defaultColWidth_) {}

void StringGrid::SetColCount(int count) {
    RequireCount(count);
    if (count == ColCount()) return;
    // Existing widths are kept, and any new columns take defaultColWidth_.
    colWidths_.resize(static_cast<std::size_t>(count), defaultColWidth_);
    Changed(Property::GridLayout);
    // Re-clamps the selection into the new counts. For example, shrinking from 5 to 3 columns
    // moves a current column 4 to column 2; Selection is signalled only if clamping moved
    // something.
    Select(anchor_, current_);
}

void StringGrid::SetRowCount(int count) {
    RequireCount(count);
    if (count == rowCount_) return;
    rowCount_ = count;
    Changed(Property::GridLayout);
    Select(anchor_, current_);
}

void StringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    // Overwrites every column, including any set one by one. There is no early return, so the
    // layout change is always signalled.
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    Changed(Property::GridLayout);
}

void StringGrid::SetDefaultRowHeight(int height) {
    if (height == defaultRowHeight_) return;
    defaultRowHeight_ = height;
    Changed(Property::GridLayout);
}

int StringGrid::ColWidth(int col) const {
    if (col < 0 || col >= ColCount()) throw rtl::ERangeError();
    return colWidths_[static_cast<std::size_t>(col)];
}

void StringGrid::SetColWidth(int col, int width) {
    // ColWidth throws rtl::ERangeError for an out-of-range column before anything is written.
    if (ColWidth(col) == width) return;
    colWidths_[static_cast<std::size_t>(col)] = width;
    Changed(Property::GridLayout);
}

void StringGrid::SetFixedColor(ui::Color color) {
    if (color == fixedColor_) return;
    fixedColor_ = color;
    Changed(Property::Color);
}

const std::string& StringGrid::Cell(int col, int row) const {
    RequireCell(col, row);
    // Cells that were never written share this static empty string, so the returned reference
    // stays valid.
    static const std::string Empty;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    if (r >= cells_.size() || c >= cells_[r].size()) return Empty;
    return cells_[r][c];
}

void StringGrid::SetCell(int col, int row, std::string text) {
    RequireCell(col, row);
    // A refresh rewrites every cell; only a real change is worth telling the backend.
    if (Cell(col, row) == text) return;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    // Rows and columns grow only as far as the written cell, so rows can have different lengths.
    if (r >= cells_.size()) cells_.resize(r + 1);
    if (c >= cells_[r].size()) cells_[r].resize(c + 1);
    cells_[r][c] = std::move(text);
    Changed(Property::Content);
}

GridRect StringGrid::Selection() const {
    // Normalises the corners: anchor (3,2) and current (1,4) give Left 1, Top 2, Right 3, Bottom
    // 4.
    return {std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y),
            std::max(anchor_.X, current_.X), std::max(anchor_.Y, current_.Y)};
}

void StringGrid::SetCurrentCell(int col, int row) { Select({col, row}, {col, row}); }

void StringGrid::SetSelection(const GridRect& rect) {
    // Select clamps the corners first, so an out-of-range rectangle is narrowed rather than
    // rejected.
    Select({rect.Left, rect.Top}, {rect.Right, rect.Bottom});
}

void StringGrid::UserSelect(Point anchor, Point current) { Select(anchor, current); }

void StringGrid::Select(Point anchor, Point current) {
    anchor = Held(anchor);
    current = Held(current);
    if (anchor == anchor_ && current == current_) return;
    anchor_ = anchor;
    current_ = current;
    Changed(Property::Selection);
}

Point StringGrid::Held(Point cell) const {
    // Clamps to 1..Count-1 on each axis; in a 5 by 5 grid, (0,7) becomes (1,4). Because counts are
    // at least 2, the range is never empty.
    return {std::clamp(cell.X, 1, ColCount() - 1), std::clamp(cell.Y, 1, rowCount_ - 1)};
}

}  // namespace ui

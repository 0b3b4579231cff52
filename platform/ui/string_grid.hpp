// A table of text cells with one fixed row and one fixed column, which stay in place when the
// table scrolls. The user reads and selects cells (one rectangle) but never edits or resizes them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.hpp"

namespace ui {

// Columns Left..Right and rows Top..Bottom, all included.
struct GridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    constexpr bool operator==(const GridRect&) const = default;
};

class StringGrid : public Control {
  public:
    explicit StringGrid(const ControlInit& init);

    // At least 2 each: the fixed row or column and one more; std::invalid_argument otherwise.
    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    void SetColCount(int count);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);

    int DefaultColWidth() const { return defaultColWidth_; }
    // Gives every column this width, as a grid does when its default changes.
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    // rtl::ERangeError outside 0..ColCount - 1.
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // The fixed row and column are drawn in this colour, the other cells in Color.
    ui::Color FixedColor() const { return fixedColor_; }
    void SetFixedColor(ui::Color color);

    // Any cell at or beyond (0, 0): a cell outside the counts keeps its text, which a later,
    // larger count shows. rtl::ERangeError for a negative column or row.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);

    // The current cell and the selected rectangle, which always holds it; both lie outside the
    // fixed row and column and inside the counts.
    int Col() const { return current_.X; }
    int Row() const { return current_.Y; }
    GridRect Selection() const;
    // The current cell moves there and the selection collapses to it.
    void SetCurrentCell(int col, int row);
    // The current cell becomes the rectangle's bottom-right corner.
    void SetSelection(const GridRect& rect);
    // The user selected from anchor (where the selection started) to current.
    void UserSelect(Point anchor, Point current);

  private:
    void Select(Point anchor, Point current);
    // Within the counts and outside the fixed row and column.
    Point Held(Point cell) const;

    int rowCount_ = 5;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;
    ui::Color fixedColor_ = clBtnFace;
    std::vector<std::vector<std::string>> cells_;  // by row, then column; grown as written
    Point anchor_{1, 1};
    Point current_{1, 1};
};

}  // namespace ui

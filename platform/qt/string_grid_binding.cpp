// The string grid as a table view. Its fixed row and column are the view's headers, which stay in
// place when the cells scroll, and the top-left fixed cell covers the view's corner. The view
// reads the model's cells where they are, so a refresh of the grid costs one repaint.
#include "platform/qt/string_grid_binding.hpp"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>
#include <string>
#include <vector>

#include "platform/qt/conversions.hpp"
#include "platform/qt/header_fit.hpp"
#include "platform/ui/string_grid.hpp"

namespace qtui {
namespace {

// Every cell is followed by a line of one pixel, right and below, as the grid's widths exclude it.
constexpr int GridLine = 1;
// The text starts this far from the cell's left edge.
constexpr int TextIndent = 2;

// The cells outside the fixed row and column; the fixed ones are the headers' sections.
class GridCells : public QAbstractTableModel {
  public:
    explicit GridCells(const ui::StringGrid& grid) : grid_(grid) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_.RowCount() - 1;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_.ColCount() - 1;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return ToQString(grid_.Cell(index.column() + 1, index.row() + 1));
    }
    // Row -1 is the top-left fixed cell, the heading of the fixed column.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
        const QString text = orientation == Qt::Horizontal ? ToQString(grid_.Cell(section + 1, 0))
                                                           : ToQString(grid_.Cell(0, section + 1));
        // The blanks that set a heading off on the screen are not read out.
        return role == Qt::AccessibleTextRole ? text.trimmed() : text;
    }
    Qt::ItemFlags flags(const QModelIndex&) const override {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;  // never editable
    }

    void Reset() {
        beginResetModel();
        endResetModel();
    }

  private:
    const ui::StringGrid& grid_;
};

// A fixed cell: the fixed colour (the palette's button colour), its text, and its grid lines.
void PaintFixedCell(QPainter& painter, const QWidget& on, const QRect& cell, const QString& text) {
    painter.save();
    painter.fillRect(cell, on.palette().color(QPalette::Button));
    painter.setPen(on.palette().color(QPalette::ButtonText));
    painter.setFont(on.font());
    const QRect inner = cell.adjusted(TextIndent, 0, -GridLine, -GridLine);
    painter.setClipRect(inner);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.setClipping(false);
    painter.setPen(Qt::black);
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.restore();
}

// A cell as the grid draws it: the highlight when selected (the current cell is always in the
// selection), the text from its left edge. Far cheaper than the style's item painting, which
// lays out every cell of a full table anew.
class CellPainter : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Cut at the cell's edge: a long amount neither widens the column nor turns into "...".
        painter->drawText(option.rect.adjusted(TextIndent, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
    }
};

class FixedCells : public QHeaderView {
  public:
    FixedCells(Qt::Orientation orientation, QWidget& parent) : QHeaderView(orientation, &parent) {
        // Fixed cells are never selected and never resized.
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(0);
        setSectionResizeMode(QHeaderView::Fixed);
    }

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (!model()) return;
        PaintFixedCell(*painter, *this, rect, Text(logicalIndex));
    }

    // What the fixed cell needs to show its text whole, as PaintFixedCell draws it.
    QSize sectionSizeFromContents(int logicalIndex) const override {
        if (!model()) return {};
        return {TextIndent + fontMetrics().horizontalAdvance(Text(logicalIndex)) + GridLine,
                fontMetrics().height()};
    }

  private:
    QString Text(int logicalIndex) const {
        return model()->headerData(logicalIndex, orientation()).toString();
    }
};

class FixedCorner : public QWidget {
  public:
    FixedCorner(const ui::StringGrid& grid, QWidget& parent) : QWidget(&parent), grid_(grid) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintFixedCell(painter, *this, rect(), ToQString(grid_.Cell(0, 0)));
    }

  private:
    const ui::StringGrid& grid_;
};

class GridView : public QTableView {
  public:
    GridView(const ui::StringGrid& grid, QWidget& parent)
        : QTableView(&parent),
          corner_(*new FixedCorner(grid, *this)),
          top_(*new FixedCells(Qt::Horizontal, *this)),
          left_(*new FixedCells(Qt::Vertical, *this)) {
        setItemDelegate(new CellPainter(this));
        setHorizontalHeader(&top_);
        setVerticalHeader(&left_);
        setCornerButtonEnabled(false);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::ContiguousSelection);
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setTabKeyNavigation(false);
    }

    std::array<QWidget*, 3> FixedParts() const { return {&corner_, &top_, &left_}; }
    FixedCells& Top() const { return top_; }
    FixedCells& LeftColumn() const { return left_; }
    void RepaintCells() {
        viewport()->update();
        top_.viewport()->update();
        left_.viewport()->update();
        corner_.update();
    }

  protected:
    void updateGeometries() override {
        QTableView::updateGeometries();
        corner_.setGeometry(left_.x(), top_.y(), left_.width(), top_.height());
        corner_.raise();
    }

  private:
    FixedCorner& corner_;
    FixedCells& top_;
    FixedCells& left_;
};

class StringGridBinding : public ControlBinding {
  public:
    StringGridBinding(ui::StringGrid& grid, QWidget& parent)
        : StringGridBinding(grid, *new GridView(grid, parent)) {}

  protected:
    bool UpdateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Content:
                if (Headings() != fitted_) FitColumns();
                view_.RepaintCells();
                return true;
            case ui::Property::GridLayout:
                ApplyLayout();
                return true;
            case ui::Property::Selection:
                ApplySelection();
                return true;
            default:
                return false;
        }
    }

    void UpdateLook() override {
        ApplyLook(QPalette::Base, QPalette::Text, false);
        // Selected cells are white on the highlight, whether or not the window is active.
        QPalette palette = view_.palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight,
                         palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        view_.setPalette(palette);
        // The fixed cells only: the scroll bars keep the style's colours.
        for (QWidget* fixed : view_.FixedParts())
            ApplyColors(*fixed, QPalette::Button, grid_.FixedColor(), QPalette::ButtonText,
                        grid_.Font().Color);
        FitColumns();  // the headings' widths follow the font
        view_.RepaintCells();
    }

  private:
    StringGridBinding(ui::StringGrid& grid, GridView& view)
        : ControlBinding(grid, view), grid_(grid), view_(view), cells_(grid) {
        view_.setModel(&cells_);
        QItemSelectionModel& selection = *view_.selectionModel();
        QObject::connect(&selection, &QItemSelectionModel::selectionChanged, &Context(),
                         [this] { TakeUserSelection(); });
        QObject::connect(&selection, &QItemSelectionModel::currentChanged, &Context(),
                         [this] { TakeUserSelection(); });
    }

    // The grid's widths, where a column narrower than its heading in the font shown widens to
    // it; the cells' amounts never widen a column.
    void FitColumns() {
        FixedCells& top = view_.Top();
        for (int col = 1; col < grid_.ColCount(); ++col)
            top.resizeSection(col - 1, grid_.ColWidth(col) + GridLine);
        WidenNarrowSections(top);
        fitted_ = Headings();
    }

    // The fixed row's texts, which a refresh of the cells seldom changes.
    std::vector<std::string> Headings() const {
        std::vector<std::string> headings;
        for (int col = 1; col < grid_.ColCount(); ++col) headings.push_back(grid_.Cell(col, 0));
        return headings;
    }

    void ApplyLayout() {
        cells_.Reset();
        FitColumns();
        FixedCells& top = view_.Top();
        top.setFixedHeight(grid_.DefaultRowHeight() + GridLine);
        FixedCells& left = view_.LeftColumn();
        left.setDefaultSectionSize(grid_.DefaultRowHeight() + GridLine);
        left.setFixedWidth(grid_.ColWidth(0) + GridLine);
        ApplySelection();
    }

    QModelIndex IndexOf(int col, int row) const { return cells_.index(row - 1, col - 1); }

    void ApplySelection() {
        const ui::GridRect rect = grid_.Selection();
        const QModelIndex current = IndexOf(grid_.Col(), grid_.Row());
        const QItemSelection wanted(IndexOf(rect.Left, rect.Top), IndexOf(rect.Right, rect.Bottom));
        QItemSelectionModel& selection = *view_.selectionModel();
        if (selection.currentIndex() == current && selection.selection() == wanted) return;
        applying_ = true;
        selection.setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        selection.select(wanted, QItemSelectionModel::ClearAndSelect);
        applying_ = false;
    }

    // The user's selection runs from the corner across from the current cell to it; the model
    // holds it to the cells it allows, and the view then shows what the model holds.
    void TakeUserSelection() {
        if (applying_) return;
        const QModelIndex current = view_.selectionModel()->currentIndex();
        if (!current.isValid()) return;
        QRect box(current.column(), current.row(), 1, 1);
        for (const QItemSelectionRange& range : view_.selectionModel()->selection())
            box |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
        const int anchorCol = current.column() == box.left() ? box.right() : box.left();
        const int anchorRow = current.row() == box.top() ? box.bottom() : box.top();
        grid_.UserSelect({anchorCol + 1, anchorRow + 1}, {current.column() + 1, current.row() + 1});
        ApplySelection();
    }

    ui::StringGrid& grid_;
    GridView& view_;
    GridCells cells_;
    std::vector<std::string> fitted_;  // the headings the columns were last fitted to
    bool applying_ = false;
};

}  // namespace

std::unique_ptr<ControlBinding> BindStringGrid(ui::Control& control, QWidget& parent) {
    auto* grid = dynamic_cast<ui::StringGrid*>(&control);
    if (!grid) return nullptr;
    return std::make_unique<StringGridBinding>(*grid, parent);
}

}  // namespace qtui

// The string grid's table for a screen reader, built on Qt's public table interfaces: Qt's own
// table interface announces the empty fixed cell of a spacer column as a heading.
#include "platform/qt/table_accessible.hpp"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>
#include <map>

namespace qtui {
namespace {

// Asks for the accessible text rather than the display text, so the model can give the heading
// without the blanks that pad it on screen.
QString HeadingText(const QTableView& view, Qt::Orientation orientation, int section) {
    return view.model()->headerData(section, orientation, Qt::AccessibleTextRole).toString();
}

// What the cells and headings share: the view they stand in and the table they belong to.
class TablePart : public QAccessibleInterface {
  public:
    // The view is held by QPointer, so once it is destroyed isValid turns false and every query
    // returns empty instead of reaching a dead widget.
    TablePart(QTableView& view, QAccessibleInterface& table) : view_(&view), table_(table) {}

    bool isValid() const override { return !view_.isNull() && view_->model() != nullptr; }
    // A part has no QObject of its own; the table finds it through its numbering in indexOfChild.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return view_.isNull() ? nullptr : view_->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override { return &table_; }
    // Cells and headings are leaves of the table.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The texts come from the model and cannot be set through the reader.
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    QPointer<QTableView> view_;
    QAccessibleInterface& table_;
};

// A fixed cell: a column's heading, a row's heading, or the blank over a column without one.
// Section -1 of the fixed row is the corner, whose text the model gives as row -1: the heading
// of the row headings.
class HeadingCell : public TablePart {
  public:
    HeadingCell(QTableView& view, QAccessibleInterface& table, Qt::Orientation orientation,
                int section)
        : TablePart(view, table), orientation_(orientation), section_(section) {}

    // An empty column heading, such as a spacer column's, is reported as blank space, so a reader
    // does not announce a heading with no name.
    QAccessible::Role role() const override {
        if (orientation_ == Qt::Vertical) return QAccessible::RowHeader;
        return text(QAccessible::Name).isEmpty() ? QAccessible::Whitespace : QAccessible::ColumnHeader;
    }

    // Section -1 is the corner, whose text the model gives as vertical section -1.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        if (section_ < 0)
            return view_->model()->headerData(-1, Qt::Vertical, Qt::AccessibleTextRole).toString();
        return HeadingText(*view_, orientation_, section_);
    }

    // Screen coordinates. The corner lies one top-header height above the left header: with the
    // left header at global (10, 50) and a top header 20 high, it spans from (10, 30) at the left
    // header's width.
    QRect rect() const override {
        if (!isValid()) return {};
        const QHeaderView& header =
            orientation_ == Qt::Horizontal ? *view_->horizontalHeader() : *view_->verticalHeader();
        if (section_ < 0) {
            const QHeaderView& left = *view_->verticalHeader();
            return {left.mapToGlobal(QPoint(0, -view_->horizontalHeader()->height())),
                    QSize(left.width(), view_->horizontalHeader()->height())};
        }
        // The position within the header's viewport already allows for scrolling, so it is mapped
        // from that viewport, not from the header.
        const int at = header.sectionViewportPosition(section_);
        const QPoint origin = orientation_ == Qt::Horizontal ? QPoint(at, 0) : QPoint(0, at);
        const QSize size = orientation_ == Qt::Horizontal
                               ? QSize(header.sectionSize(section_), header.height())
                               : QSize(header.width(), header.sectionSize(section_));
        return {header.viewport()->mapToGlobal(origin), size};
    }

    // Headings are neither selectable nor focusable; they are only hidden along with the view.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = isValid() && !view_->isVisible();
        return state;
    }

  private:
    Qt::Orientation orientation_;
    int section_;
};

// Cell calls the table's At, so its header methods are defined after the table.
class TableAccessible;

// Row and column are the model's numbering, without the fixed row and column.
class Cell : public TablePart, public QAccessibleTableCellInterface {
  public:
    Cell(QTableView& view, TableAccessible& table, int row, int column);

    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        // The model's display text of the cell.
        return Index().data().toString();
    }
    // visualRect is in viewport coordinates, hence the mapping from the viewport.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect cell = view_->visualRect(Index());
        return {view_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // Focused only while the view has the focus and this cell is its current one.
        state.focused = view_->hasFocus() && view_->currentIndex() == Index();
        // A cell scrolled out of the viewport counts as invisible.
        state.invisible = !view_->isVisible() ||
                          !view_->viewport()->rect().intersects(view_->visualRect(Index()));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && view_->selectionModel()->isSelected(Index());
    }
    // The grid has no spanning cells.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    QAccessibleInterface* table() const override { return &table_; }

  private:
    // Recomputed on each call, so after a reset it names whatever the model holds at that place,
    // or an invalid index.
    QModelIndex Index() const { return view_->model()->index(row_, column_); }

    // The same object as table_, typed so that At can be called.
    TableAccessible& owner_;
    int row_;
    int column_;
};

// Children are numbered as a grid of (rowCount + 1) by (columnCount + 1) with the fixed row and
// column as 0. Each is made on first request, registered with QAccessible and cached by number, so
// a reader gets the same object each time.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TableAccessible(QTableView& view)
        : QAccessibleWidget(&view, QAccessible::Table), view_(view) {}
    // The children are registered with QAccessible, so they are deleted through it.
    ~TableAccessible() override { Forget(); }

    // The child at (row, column) of the numbering with the fixed row and column as 0.
    QAccessibleInterface* At(int row, int column) const {
        // Row and column may equal the counts, since 0 is the fixed row or column: with 3 model
        // rows, rows 0 to 3 exist.
        if (view_.model() == nullptr || row < 0 || column < 0 || row > rowCount() ||
            column > columnCount()) {
            return nullptr;
        }
        // With 4 model columns the row stride is 5, so row 2, column 3 is child 13.
        const int index = row * (columnCount() + 1) + column;
        if (const auto known = children_.find(index); known != children_.end())
            return QAccessible::accessibleInterface(known->second);
        // At is const for the interface's const callers; the caches it fills are mutable.
        auto& self = const_cast<TableAccessible&>(*this);  // the children are made when asked for
        QAccessibleInterface* made = nullptr;
        if (row == 0) {
            // Column 0 of the fixed row is the corner, the heading of the row headings.
            made = new HeadingCell(view_, self, Qt::Horizontal, column - 1);
        } else if (column == 0) {
            made = new HeadingCell(view_, self, Qt::Vertical, row - 1);
        } else {
            made = new Cell(view_, self, row - 1, column - 1);
        }
        // The id lets Forget delete the child later and lets indexOfChild find its number.
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
        children_[index] = id;
        indexes_[id] = index;
        return made;
    }

    // The fixed row and column are included: 3 rows and 4 columns give 4 × 5 = 20 children.
    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount() + 1;
        // With a stride of 5, child 13 is row 2, column 3; a number past the end fails At's range
        // check.
        return index < 0 ? nullptr : At(index / columns, index % columns);
    }
    // Only children made through At are known; any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto known =
            indexes_.find(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
        return known == indexes_.end() ? -1 : known->second;
    }
    // Only body cells are found; a point over a heading or the corner gives nullptr.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = view_.indexAt(view_.viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The model's numbering shifted past the fixed row and column.
        return At(row + 1, column + 1);
    }
    int columnCount() const override { return view_.model() ? view_.model()->columnCount() : 0; }
    int rowCount() const override { return view_.model() ? view_.model()->rowCount() : 0; }
    QString columnDescription(int column) const override {
        return HeadingText(view_, Qt::Horizontal, column);
    }
    QString rowDescription(int row) const override { return HeadingText(view_, Qt::Vertical, row); }
    // Counts the selected model indexes, which never include the fixed cells.
    int selectedCellCount() const override { return static_cast<int>(Selected().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : Selected())
            cells.append(cellAt(index.row(), index.column()));
        return cells;
    }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    // A column counts only when the selection model holds it as selected in every row.
    QList<int> selectedColumns() const override {
        QList<int> columns;
        for (int column = 0; column < columnCount(); ++column) {
            if (isColumnSelected(column)) columns.append(column);
        }
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row) {
            if (isRowSelected(row)) rows.append(row);
        }
        return rows;
    }
    bool isColumnSelected(int column) const override {
        return view_.selectionModel() && view_.selectionModel()->isColumnSelected(column);
    }
    bool isRowSelected(int row) const override {
        return view_.selectionModel() && view_.selectionModel()->isRowSelected(row);
    }
    // The selection is the grid's, which the user makes with the keys and the mouse.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Rows come and go with the plan: the children are made anew.
    void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

  private:
    // Empty while the view has no selection model.
    QModelIndexList Selected() const {
        return view_.selectionModel() ? view_.selectionModel()->selectedIndexes()
                                      : QModelIndexList();
    }
    // Interfaces handed out before are deleted; the next request makes new ones for the current
    // plan.
    void Forget() {
        for (const auto& [index, id] : children_) QAccessible::deleteAccessibleInterface(id);
        children_.clear();
        indexes_.clear();
    }

    QTableView& view_;
    // Filled by the const At; the number of each made child mapped to its id.
    mutable std::map<int, QAccessible::Id> children_;
    // The reverse of children_, for indexOfChild.
    mutable std::map<QAccessible::Id, int> indexes_;
};

Cell::Cell(QTableView& view, TableAccessible& table, int row, int column)
    : TablePart(view, table), owner_(table), row_(row), column_(column) {}

// A blank heading over a spacer column is not given as the cell's column header.
QList<QAccessibleInterface*> Cell::columnHeaderCells() const {
    QAccessibleInterface* heading = owner_.At(0, column_ + 1);
    if (heading == nullptr || heading->role() != QAccessible::ColumnHeader) return {};
    return {heading};
}

QList<QAccessibleInterface*> Cell::rowHeaderCells() const {
    // The row heading is returned whenever At can make it, blank or not.
    QAccessibleInterface* heading = owner_.At(row_ + 1, 0);
    return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
}

}  // namespace

// The children are made only when a reader asks for them.
QAccessibleInterface* NewTableAccessible(QTableView& view) { return new TableAccessible(view); }

}  // namespace qtui

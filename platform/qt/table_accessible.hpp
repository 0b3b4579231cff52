// The table a screen reader reads of a string grid's view: its cells, and its fixed row and column
// as the headings of the columns and rows.
#pragma once

#include <QAccessibleInterface>
#include <QTableView>

namespace qtui {

// Children in the order Qt's views number them when they report the focus (row by row, the
// fixed row and column first). A heading is named without the blanks that set it off on the
// screen; a column without a heading (a spacer) has none, its fixed cell is blank space.
QAccessibleInterface* NewTableAccessible(QTableView& view);

}  // namespace qtui

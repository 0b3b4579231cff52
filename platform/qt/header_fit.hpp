// Columns that widen to what they show, for the file dialogs and the string grid alike.
#pragma once

#include <QAbstractItemView>
#include <QHeaderView>

namespace qtui {

// Widens each section of the header that is narrower than its heading in the header's font
// (its sectionSizeHint) or, where cells are given, than their texts; a section wide enough stays.
void WidenNarrowSections(QHeaderView& header, const QAbstractItemView* cells = nullptr);

}  // namespace qtui

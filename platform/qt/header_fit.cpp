// The one rule by which a column widens to its heading and, where asked, its cells.
#include "platform/qt/header_fit.hpp"

#include <algorithm>

namespace qtui {

void WidenNarrowSections(QHeaderView& header, const QAbstractItemView* cells) {
    for (int section = 0; section < header.count(); ++section) {
        const int needed = std::max(cells ? cells->sizeHintForColumn(section) : 0,
                                    header.sectionSizeHint(section));
        if (header.sectionSize(section) < needed) header.resizeSection(section, needed);
    }
}

}  // namespace qtui

// Layout settings of labels.
#include "platform/ui/label.hpp"

namespace ui {

void Label::SetAlignment(ui::Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Changed(Property::Alignment);
}

// Each setter returns early on an equal value, so Changed fires only on a real change. A new label
// starts with AutoSize true.
void Label::SetAutoSize(bool autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    Changed(Property::AutoSize);
}

void Label::SetWordWrap(bool wordWrap) {
    if (wordWrap == wordWrap_) return;
    wordWrap_ = wordWrap;
    Changed(Property::WordWrap);
}

}  // namespace ui

// Bevels of panels.
#include "platform/ui/panels.hpp"

namespace ui {

void Panel::SetBevelOuter(BevelCut bevel) {
    if (bevel == bevelOuter_) return;
    bevelOuter_ = bevel;
    Changed(Property::BevelOuter);
}

}  // namespace ui

// Captions of labels, buttons and containers.
#include "platform/ui/caption_control.hpp"

namespace ui {

void CaptionControl::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

}  // namespace ui

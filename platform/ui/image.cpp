// The image control's picture.
#include "platform/ui/image.hpp"

namespace ui {

void Image::SetPicture(std::unique_ptr<const gfx::Bitmap> picture) {
    picture_ = std::move(picture);
    Changed(Property::Content);
}

}  // namespace ui

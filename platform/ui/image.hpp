// A picture on a form: the image control shows a finished bitmap at its top-left corner.
#pragma once

#include <memory>

#include "platform/gfx/bitmap.hpp"
#include "platform/ui/control.hpp"

namespace ui {

class Image : public Control {
  public:
    explicit Image(const ControlInit& init) : Control(init, Focusable::No, clBtnFace, true) {}

    // The picture shown, or none before the first assignment.
    const gfx::Bitmap* Picture() const { return picture_.get(); }
    // Takes the picture over, so nobody draws on it while it is shown; it stays until the next
    // assignment. Handing over a finished bitmap spares copying a screenful of pixels.
    void SetPicture(std::unique_ptr<const gfx::Bitmap> picture);

  private:
    std::unique_ptr<const gfx::Bitmap> picture_;
};

}  // namespace ui

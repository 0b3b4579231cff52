// Controls with a caption: labels, buttons, check and radio buttons, group boxes and panels.
#pragma once

#include <string>

#include "platform/ui/control.hpp"

namespace ui {

// The caption keeps its "&" marks; StripAccelerator gives the text shown.
class CaptionControl : public Control {
  public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

  protected:
    using Control::Control;

  private:
    std::string caption_;
};

}  // namespace ui

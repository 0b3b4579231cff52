// A static text on a form.
#pragma once

#include "platform/ui/caption_control.hpp"

namespace ui {

class Label : public CaptionControl {
  public:
    explicit Label(const ControlInit& init)
        : CaptionControl(init, Focusable::No, clBtnFace, true) {}

    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment alignment);
    // With AutoSize the backend fits the label to its text; the model keeps the given bounds.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

  private:
    ui::Alignment alignment_ = ui::Alignment::LeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

}  // namespace ui

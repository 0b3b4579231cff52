// Containers inside a form: the captioned group box and the bevelled panel.
#pragma once

#include "platform/ui/caption_control.hpp"

namespace ui {

// A group box or panel is both a control and a container. Its client area is its whole size, with
// no border taken off as a Form does. It gives its own Color and Font as the container's, and its
// OwnerForm as the container form.
class ContainerControl : public CaptionControl, public Container {
  public:
    int ClientWidth() const override { return Width(); }
    int ClientHeight() const override { return Height(); }
    Form& ContainerForm() override { return OwnerForm(); }
    ui::Color ContainerColor() const override { return Color(); }
    const ui::Font& ContainerFont() const override { return Font(); }

  protected:
    // Container controls are created focusable, with clBtnFace as their colour.
    explicit ContainerControl(const ControlInit& init)
        : CaptionControl(init, Focusable::Yes, clBtnFace, true) {}
};

class GroupBox : public ContainerControl {
  public:
    explicit GroupBox(const ControlInit& init) : ContainerControl(init) {}
};

class Panel : public ContainerControl {
  public:
    explicit Panel(const ControlInit& init) : ContainerControl(init) {}

    BevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(BevelCut bevel);

  private:
    // New panels start Raised; SetBevelOuter notifies only on a real change.
    BevelCut bevelOuter_ = BevelCut::Raised;
};

}  // namespace ui

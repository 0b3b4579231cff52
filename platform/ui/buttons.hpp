// Push buttons, check boxes and radio buttons.
#pragma once

#include <functional>

#include "platform/ui/caption_control.hpp"

namespace ui {

class Button : public CaptionControl {
  public:
    explicit Button(const ControlInit& init)
        : CaptionControl(init, Focusable::Yes, clBtnFace, false) {}

    // The default button of its form (Enter presses it).
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);

    std::function<void()> OnClick;
    // A click by the user: OnClick through the exception guard, when the button can be reached.
    void UserClick();

  private:
    bool default_ = false;
};

class CheckBox : public CaptionControl {
  public:
    explicit CheckBox(const ControlInit& init)
        : CaptionControl(init, Focusable::Yes, clBtnFace, true) {}

    bool Checked() const { return checked_; }
    // OnClick runs on every change of the check state, by code or by the user.
    void SetChecked(bool checked);

    std::function<void()> OnClick;
    // The user toggles the box.
    void UserClick();

  private:
    bool checked_ = false;
};

// Radio buttons with one parent form a group: checking one unchecks the others.
class RadioButton : public CaptionControl {
  public:
    explicit RadioButton(const ControlInit& init)
        : CaptionControl(init, Focusable::Yes, clBtnFace, true) {}

    bool Checked() const { return checked_; }
    // Checking unchecks the siblings, then runs OnClick; unchecking runs nothing.
    void SetChecked(bool checked);

    std::function<void()> OnClick;
    // The user picks the button; nothing happens when it is already checked.
    void UserClick();

  private:
    bool checked_ = false;
};

}  // namespace ui

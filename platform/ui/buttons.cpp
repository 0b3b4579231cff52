// Clicks and check states of buttons, check boxes and radio buttons.
#include "platform/ui/buttons.hpp"

namespace ui {

void Button::SetDefault(bool isDefault) {
    if (isDefault == default_) return;
    default_ = isDefault;
    Changed(Property::Default);
}

void Button::UserClick() {
    RunUserAction([&] {
        if (Usable() && OnClick) OnClick();
    });
}

void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Changed(Property::Checked);
    if (OnClick) OnClick();
}

void CheckBox::UserClick() {
    const bool toggled = !checked_;
    RunUserAction([&] {
        if (Usable()) SetChecked(!checked_);
    });
    // The widget toggled itself; bring it back in step when the model did not follow.
    if (checked_ != toggled) Changed(Property::Checked);
}

void RadioButton::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (checked) {
        for (const auto& sibling : Parent().Controls()) {
            auto* radio = dynamic_cast<RadioButton*>(sibling.get());
            if (radio && radio != this && radio->checked_) {
                radio->checked_ = false;
                radio->Changed(Property::Checked);
            }
        }
    }
    Changed(Property::Checked);
    if (checked && OnClick) OnClick();
}

void RadioButton::UserClick() {
    RunUserAction([&] {
        if (Usable()) SetChecked(true);
    });
    if (!checked_) Changed(Property::Checked);
}

}  // namespace ui

// Geometry, state, focus and inherited looks of controls, and their containers.
#include "platform/ui/control.hpp"

#include <algorithm>

#include "platform/ui/application.hpp"

namespace ui {

// Only Client-aligned children change here; SetBounds ignores the zeros passed and fills the
// container's client area instead.
void Container::AlignControls() {
    for (const auto& control : controls_) {
        if (control->Align() == ui::Align::Client) control->SetBounds(0, 0, 0, 0);
    }
}

// The property picks the flag checked: Color tests parentColor_, any other property parentFont_. A
// child that is itself a container passes the change on through LookChanged, so every inheriting
// level below hears of it.
void Container::InheritedChanged(Property property) {
    for (const auto& control : controls_) {
        const bool inherits =
            property == Property::Color ? control->parentColor_ : control->parentFont_;
        if (inherits) control->LookChanged(property);
    }
}

// The reference is taken before the move, which leaves control empty; the form hears of the
// control only once it is in controls_.
void Container::Adopt(std::unique_ptr<Control> control) {
    Control& adopted = *control;
    controls_.push_back(std::move(control));
    ContainerForm().Added(adopted);
}

// A focusable control's tab order is the number of siblings already holding 0 or more, so the
// third focusable child gets 2; it is not yet in Controls() while constructing, so it never counts
// itself.
Control::Control(const ControlInit& init, Focusable focusable, ui::Color ownColor, bool parentColor)
    : Component(init.Parent().ContainerForm().App(), init.Name()),
      parent_(init.Parent()),
      color_(ownColor),
      parentColor_(parentColor),
      font_(init.Parent().ContainerFont()) {
    if (focusable == Focusable::Yes) {
        tabStop_ = true;
        tabOrder_ = static_cast<int>(
            std::count_if(parent_.Controls().begin(), parent_.Controls().end(),
                          [](const auto& sibling) { return sibling->TabOrder() >= 0; }));
    }
}

Form& Control::OwnerForm() { return parent_.ContainerForm(); }

// Client alignment overrides all four arguments, negative sizes clamp to 0, and an unchanged
// rectangle sends no notice; a container realigns its children only when its size changed, not on
// a move.
void Control::SetBounds(int left, int top, int width, int height) {
    if (align_ == ui::Align::Client) {
        left = 0;
        top = 0;
        width = parent_.ClientWidth();
        height = parent_.ClientHeight();
    }
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Property::Bounds);
    if (auto* container = dynamic_cast<Container*>(this); container && resized) {
        container->AlignControls();
    }
}

// Re-applying the current bounds makes a new Client alignment take effect at once.
void Control::SetAlign(ui::Align align) {
    if (align == align_) return;
    align_ = align;
    Changed(Property::Align);
    SetBounds(left_, top_, width_, height_);
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed(Property::Visible);
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed(Property::Enabled);
}

// Climbs through parent controls; the chain ends at the first container that is not a control,
// where the form's visibility decides.
bool Control::Usable() const {
    if (!visible_ || !enabled_) return false;
    if (const auto* container = dynamic_cast<const Control*>(&parent_)) return container->Usable();
    return parent_.ContainerForm().Visible();
}

void Control::SetTabOrder(int tabOrder) {
    if (tabOrder == tabOrder_) return;
    tabOrder_ = tabOrder;
    Changed(Property::TabOrder);
}

void Control::SetTabStop(bool tabStop) {
    if (tabStop == tabStop_) return;
    tabStop_ = tabStop;
    Changed(Property::TabStop);
}

void Control::SetFocus() { OwnerForm().SetActiveControl(this); }

bool Control::Focused() { return OwnerForm().ActiveControl() == this; }

// While the colour is inherited, color_ keeps its last value but is not shown.
ui::Color Control::Color() const { return parentColor_ ? parent_.ContainerColor() : color_; }

// While ParentColor is set, even a value equal to color_ takes effect, since it clears the
// inheritance and can change what is shown.
void Control::SetColor(ui::Color color) {
    if (!parentColor_ && color == color_) return;
    color_ = color;
    parentColor_ = false;
    LookChanged(Property::Color);
}

void Control::SetParentColor(bool parentColor) {
    if (parentColor == parentColor_) return;
    parentColor_ = parentColor;
    LookChanged(Property::Color);
}

const ui::Font& Control::Font() const { return parentFont_ ? parent_.ContainerFont() : font_; }

void Control::SetFont(const ui::Font& font) {
    if (!parentFont_ && font == font_) return;
    font_ = font;
    parentFont_ = false;
    LookChanged(Property::Font);
}

// Switching inheritance back on keeps font_ as it was, unused until ParentFont is cleared again.
void Control::SetParentFont(bool parentFont) {
    if (parentFont == parentFont_) return;
    // The own font starts as the one shown, as a copy of the parent's.
    if (!parentFont) font_ = parent_.ContainerFont();
    parentFont_ = parentFont;
    LookChanged(Property::Font);
}

void Control::SetHint(std::string hint) {
    if (hint == hint_) return;
    hint_ = std::move(hint);
    Changed(Property::Hint);
}

void Control::SetShowHint(bool showHint) {
    if (showHint == showHint_) return;
    showHint_ = showHint;
    Changed(Property::Hint);
}

void Control::SetAccessibleName(std::string name) {
    if (name == accessibleName_) return;
    accessibleName_ = std::move(name);
    Changed(Property::AccessibleName);
}

void Control::RunUserAction(const std::function<void()>& action) { App().RunGuarded(action); }

// Observers hear of this control first, then the inheriting children, so a subtree is reported
// top-down.
void Control::LookChanged(Property property) {
    Changed(property);
    if (auto* container = dynamic_cast<Container*>(this)) container->InheritedChanged(property);
}

}  // namespace ui

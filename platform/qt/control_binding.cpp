// The properties every control has, applied to any widget.
#include "platform/qt/control_binding.hpp"

#include "platform/qt/conversions.hpp"

namespace qtui {

// takesFocus_ keeps whether the widget took the focus when made, so a widget made with Qt::NoFocus
// is never given a focus policy when the TabStop property changes.
ControlBinding::ControlBinding(ui::Control& control, QWidget& widget)
    : control_(control), widget_(&widget), takesFocus_(widget.focusPolicy() != Qt::NoFocus) {
    widget.setObjectName(ToQString(control.Name()));
}

void ControlBinding::Update(ui::Property property) {
    // widget_ is a QPointer, so once the widget is deleted every update does nothing; a kind whose
    // UpdateOwn returns true handles the property alone.
    if (!widget_ || UpdateOwn(property)) return;
    switch (property) {
        case ui::Property::Bounds:
            // A negative width or height from the model becomes zero, so a control 10 wide at -15
            // still gets a valid, empty geometry.
            widget_->setGeometry(control_.Left(), control_.Top(), std::max(0, control_.Width()),
                                 std::max(0, control_.Height()));
            break;
        case ui::Property::Visible:
            widget_->setVisible(control_.Visible());
            break;
        case ui::Property::Enabled:
            widget_->setEnabled(control_.Enabled());
            break;
        case ui::Property::Color:
        case ui::Property::Font:
            UpdateLook();
            break;
        case ui::Property::Hint:
            widget_->setToolTip(control_.ShowHint() ? ToQString(control_.Hint()) : QString());
            break;
        case ui::Property::TabStop:
            // A control that is no tab stop still takes the focus when clicked.
            if (takesFocus_)
                widget_->setFocusPolicy(control_.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
            break;
        default:
            break;
    }
}

void ControlBinding::UpdateAll() {
    using P = ui::Property;
    // Bounds and Visible come last, so the widget gets its place after AutoSize has sized it and
    // is shown only once every other property is set.
    for (P property :
         {P::Caption,   P::Text,      P::Checked,    P::ReadOnly,   P::MaxLength, P::Characters,
          P::Alignment, P::WordWrap,  P::ScrollBars, P::BevelOuter, P::Default,   P::GridLayout,
          P::Content,   P::Selection, P::Font,       P::Color,      P::Hint,      P::TabStop,
          P::Enabled,   P::AutoSize,  P::Bounds,     P::Visible}) {
        Update(property);
    }
}

// By default the control's colour fills the widget's Window role and the font's colour goes to
// WindowText.
void ControlBinding::UpdateLook() { ApplyLook(QPalette::Window, QPalette::WindowText, true); }

void ControlBinding::ApplyLook(QPalette::ColorRole fillRole, QPalette::ColorRole textRole,
                               bool fillBackground) {
    // The font is set before the colours, and the text colour is taken from the model's font
    // rather than from the control's colour.
    widget_->setFont(ToQFont(control_.Font()));
    ApplyColors(*widget_, fillRole, control_.Color(), textRole, control_.Font().Color);
    widget_->setAutoFillBackground(fillBackground);
}

}  // namespace qtui

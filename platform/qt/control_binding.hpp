// One control of the model and the widget that shows it, kept in step in both directions.
#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/control.hpp"

namespace qtui {

class ControlBinding {
  public:
    ControlBinding(ui::Control& control, QWidget& widget);
    virtual ~ControlBinding() = default;
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    ui::Control& Control() const { return control_; }
    QWidget& Widget() const { return *widget_; }
    // Where the control's own children go: the widget of a group box or panel, else none.
    virtual QWidget* ChildHost() { return nullptr; }

    // Brings the widget in line with the model's new value of property.
    void Update(ui::Property property);
    // Every property, once the widget is made.
    void UpdateAll();

  protected:
    // The kind's own properties; false leaves the property to the common handling (bounds,
    // visibility, enabled state, colour and font, hint, tab stop).
    virtual bool UpdateOwn(ui::Property property) = 0;
    // The colour and font: by default the control's colour fills the widget's background and the
    // font's colour is its text.
    virtual void UpdateLook();
    void ApplyLook(QPalette::ColorRole fillRole, QPalette::ColorRole textRole, bool fillBackground);
    // Connections of the widget's signals live as long as this object.
    QObject& Context() { return context_; }

  private:
    ui::Control& control_;
    QPointer<QWidget> widget_;
    bool takesFocus_;
    QObject context_;
};

// Makes the binding of a control kind that another module defines (the image, the string grid),
// its widget a child of parent; nothing when it does not know the control.
using BindingFactory =
    std::function<std::unique_ptr<ControlBinding>(ui::Control& control, QWidget& parent)>;

}  // namespace qtui

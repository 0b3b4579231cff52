// What a screen reader calls each control of a page: the rule that reads the names off the page
// as a sighted user sees it, and the labels tied to the controls they name.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/ui/form.hpp"

namespace qtui {

using WidgetLookup = std::function<QWidget*(const ui::Control& control)>;

// Names every control of the form whose widget takes the focus, and makes each label the buddy
// of the control it names (the labelled-by relation).
void NameControls(const ui::Form& form, const WidgetLookup& widgetOf);

// Whether the change can change a name: a caption, a memo's text, what is shown where.
bool ChangesNames(const ui::Component& component, ui::Property property);

}  // namespace qtui

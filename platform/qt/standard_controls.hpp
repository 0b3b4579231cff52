// The bindings of the model's own control kinds: edit, label, memo, buttons, group box, panel.
#pragma once

#include <memory>

#include "platform/qt/control_binding.hpp"

namespace qtui {

// The widget for one of the model's kinds; std::logic_error for a kind it does not know.
std::unique_ptr<ControlBinding> MakeStandardBinding(ui::Control& control, QWidget& parent);

}  // namespace qtui

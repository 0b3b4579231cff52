// The image control as a widget that paints its picture at the top-left corner, unscaled.
#pragma once

#include <memory>

#include "platform/qt/control_binding.hpp"

namespace qtui {

// The factory for Backend::AddControlKind: a binding for ui::Image, nothing for other kinds.
std::unique_ptr<ControlBinding> BindImage(ui::Control& control, QWidget& parent);

}  // namespace qtui

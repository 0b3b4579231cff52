// The string grid as a table view whose fixed row and column stay in place when it scrolls.
#pragma once

#include <memory>

#include "platform/qt/control_binding.hpp"

namespace qtui {

// A binding for ui::StringGrid, nothing for other kinds.
std::unique_ptr<ControlBinding> BindStringGrid(ui::Control& control, QWidget& parent);

}  // namespace qtui

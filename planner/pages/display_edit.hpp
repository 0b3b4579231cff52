// The read-only aqua fields in which the data pages show computed amounts.
#pragma once

#include <string>

#include "platform/ui/text_controls.hpp"

namespace pages {

// An edit that shows an amount: read-only, aqua, no tab stop, bold "MS Sans Serif" of 13 pixels.
ui::Edit& AddDisplayEdit(ui::Container& parent, std::string name, int left, int top, int width,
                         int height);

}  // namespace pages

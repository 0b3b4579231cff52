// Captions with accelerators: "&File" underlines F, "&&" shows one "&", "-" is a menu separator.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// "&File" gives "File", "Food && Personal" gives "Food & Personal".
std::string StripAccelerator(std::string_view caption);
// The accelerator letter in upper case ('F' for "&File"), or 0 when there is none.
char AcceleratorKey(std::string_view caption);

}  // namespace ui

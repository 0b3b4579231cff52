// The text placement flags of DrawText, with the platform's values.
#pragma once

#include <cstdint>

namespace gfx {

using TextFormat = std::uint16_t;

// Horizontal placement in the rectangle.
constexpr TextFormat DT_LEFT = 0x0;
constexpr TextFormat DT_CENTER = 0x1;
constexpr TextFormat DT_RIGHT = 0x2;
// Vertically centred in the rectangle; without it the text hangs from the rectangle's top.
constexpr TextFormat DT_VCENTER = 0x4;
// The canvas draws every text on one line; the flag is accepted for the platform's formats.
constexpr TextFormat DT_SINGLELINE = 0x20;
// Without it the text is clipped to the rectangle.
constexpr TextFormat DT_NOCLIP = 0x100;

}  // namespace gfx

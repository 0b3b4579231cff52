// The pen, brush and font a canvas draws with.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/color.hpp"

namespace gfx {

struct Pen {
    gfx::Color Color = clBlack;
    int Width = 1;  // in device pixels; 1 or less draws thin lines without their end point
    bool operator==(const Pen&) const = default;
};

// Always solid: it fills polygons, ellipses, FillRect and the box behind every text.
struct Brush {
    gfx::Color Color = clWhite;
    bool operator==(const Brush&) const = default;
};

enum FontStyle : std::uint8_t { fsBold = 1, fsUnderline = 2 };
using FontStyles = std::uint8_t;  // FontStyle bits; 0 is plain

struct Font {
    std::string Name = "Arial";  // a Windows face name; the backend maps it to an installed face
    int Size = 10;               // points
    FontStyles Style = 0;
    gfx::Color Color = clBlack;
    bool operator==(const Font&) const = default;
};

// The height of the font's em in pixels on a device of the given resolution, rounded as the
// platform does (points × dpi / 72, halves away from zero); at least one pixel.
int FontPixelHeight(int points, int dpi);

}  // namespace gfx

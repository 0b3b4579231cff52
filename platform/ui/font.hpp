// Fonts as the pages give them: face, height in pixels, style set and colour.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/color.hpp"

namespace ui {

enum class FontStyle : std::uint8_t { Bold = 1, Italic = 2, Underline = 4 };

class FontStyles {
  public:
    constexpr FontStyles() = default;
    constexpr FontStyles(FontStyle style) : bits_(static_cast<std::uint8_t>(style)) {}
    constexpr bool Has(FontStyle style) const {
        return (bits_ & static_cast<std::uint8_t>(style)) != 0;
    }
    constexpr FontStyles operator|(FontStyles other) const {
        return FontStyles(bits_ | other.bits_);
    }
    constexpr bool operator==(const FontStyles&) const = default;

  private:
    constexpr explicit FontStyles(int bits) : bits_(static_cast<std::uint8_t>(bits)) {}
    std::uint8_t bits_ = 0;
};

constexpr FontStyles operator|(FontStyle a, FontStyle b) { return FontStyles(a) | FontStyles(b); }

// The screen is taken as 96 pixels per inch, so a Height of -16 is a 12-point font.
inline constexpr int PixelsPerInch = 96;

struct Font {
    std::string Name = "MS Sans Serif";
    // Negative: the character height in pixels without internal leading, as the pages give it
    // ("height -11"); positive: the cell height. The backend uses the pixel size -Height.
    int Height = -11;
    FontStyles Style;
    ui::Color Color = clWindowText;

    // Points, rounded like the platform's Size property (-11 gives 8, -13 gives 10).
    int Size() const;
    // Height := -round(points * 96 / 72): 12 points give -16.
    void SetSize(int points);
    int PixelHeight() const { return Height < 0 ? -Height : Height; }
    bool operator==(const Font&) const = default;
};

}  // namespace ui

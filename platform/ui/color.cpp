// What the colour names stand for on the screen.
#include "platform/ui/color.hpp"

#include <array>
#include <cstdio>
#include <ostream>
#include <utility>

namespace ui {

namespace {

// One table row: the colour value matched by Find, the name ColorName prints, and the RGB Resolve
// returns for a system colour.
struct NamedColor {
    Color Value;
    const char* Name;
    Rgb Shown;
};

// System colours in one classic desktop scheme, so that every page looks alike on every desktop.
constexpr std::array<NamedColor, 24> NamedColors{{
    {clBlack, "clBlack", {0, 0, 0}},
    {clMaroon, "clMaroon", {128, 0, 0}},
    {clGreen, "clGreen", {0, 128, 0}},
    {clOlive, "clOlive", {128, 128, 0}},
    {clNavy, "clNavy", {0, 0, 128}},
    {clPurple, "clPurple", {128, 0, 128}},
    {clTeal, "clTeal", {0, 128, 128}},
    {clGray, "clGray", {128, 128, 128}},
    {clSilver, "clSilver", {192, 192, 192}},
    {clRed, "clRed", {255, 0, 0}},
    {clLime, "clLime", {0, 255, 0}},
    {clYellow, "clYellow", {255, 255, 0}},
    {clBlue, "clBlue", {0, 0, 255}},
    {clFuchsia, "clFuchsia", {255, 0, 255}},
    {clAqua, "clAqua", {0, 255, 255}},
    {clWhite, "clWhite", {255, 255, 255}},
    {clMoneyGreen, "clMoneyGreen", {192, 220, 192}},
    {clActiveBorder, "clActiveBorder", {212, 208, 200}},
    {clWindow, "clWindow", {255, 255, 255}},
    {clWindowText, "clWindowText", {0, 0, 0}},
    {clBtnFace, "clBtnFace", {212, 208, 200}},
    {clBtnText, "clBtnText", {0, 0, 0}},
    {clInactiveCaptionText, "clInactiveCaptionText", {212, 208, 200}},
    {clInfoBk, "clInfoBk", {255, 255, 225}},
}};

// Linear search for the first row with an equal value; a system colour never equals a plain one
// because of its flag bit, so clWindow and clWhite find different rows.
const NamedColor* Find(Color color) {
    for (const NamedColor& named : NamedColors) {
        if (named.Value == color) return &named;
    }
    return nullptr;
}

}  // namespace

// Plain colours hold red in the low byte, then green, then blue, so FromRgb(1, 2, 3) stores
// 0x030201 and resolves back to {1, 2, 3}.
Rgb Color::Resolve() const {
    if (IsSystem()) {
        const NamedColor* named = Find(*this);
        // A system colour without an entry shows as the button face, the usual background.
        return named ? named->Shown : Rgb{212, 208, 200};
    }
    return Rgb{static_cast<std::uint8_t>(value_ & 0xFF),
               static_cast<std::uint8_t>(value_ >> 8 & 0xFF),
               static_cast<std::uint8_t>(value_ >> 16 & 0xFF)};
}

// A colour with a table row gives its name, so FromRgb(0, 0, 128) prints "clNavy"; others print
// blue, green, red in hex, so FromRgb(0x12, 0x34, 0x56) prints "$00563412", and a system colour
// without a row prints the button-face fallback "$00C8D0D4".
std::string ColorName(Color color) {
    if (const NamedColor* named = Find(color)) return named->Name;
    const Rgb rgb = color.Resolve();
    char text[16];
    // Sixteen bytes hold "$00", six hex digits and the terminator.
    std::snprintf(text, sizeof text, "$00%02X%02X%02X", rgb.Blue, rgb.Green, rgb.Red);
    return text;
}

void PrintTo(Color color, std::ostream* out) { *out << ColorName(color); }

}  // namespace ui

// Colours by the platform's names: plain RGB values and system colours with a fixed RGB meaning.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace ui {

struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// A system colour stays distinct from the plain colour it looks like (clWindow is not clWhite),
// so a page's design colour can be checked by name; Resolve() gives what the backend paints.
class Color {
  public:
    constexpr Color() = default;
    static constexpr Color FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color(std::uint32_t{r} | std::uint32_t{g} << 8 | std::uint32_t{b} << 16);
    }
    static constexpr Color System(std::uint8_t index) { return Color(SystemFlag | index); }

    constexpr bool IsSystem() const { return (value_ & SystemFlag) != 0; }
    Rgb Resolve() const;
    constexpr bool operator==(const Color&) const = default;

  private:
    static constexpr std::uint32_t SystemFlag = 0x80000000u;
    constexpr explicit Color(std::uint32_t value) : value_(value) {}
    std::uint32_t value_ = 0;
};

// The platform's colour names (the sixteen plain colours and the extra ones the pages use).
inline constexpr Color clBlack = Color::FromRgb(0, 0, 0);
inline constexpr Color clMaroon = Color::FromRgb(128, 0, 0);
inline constexpr Color clGreen = Color::FromRgb(0, 128, 0);
inline constexpr Color clOlive = Color::FromRgb(128, 128, 0);
inline constexpr Color clNavy = Color::FromRgb(0, 0, 128);
inline constexpr Color clPurple = Color::FromRgb(128, 0, 128);
inline constexpr Color clTeal = Color::FromRgb(0, 128, 128);
inline constexpr Color clGray = Color::FromRgb(128, 128, 128);
inline constexpr Color clSilver = Color::FromRgb(192, 192, 192);
inline constexpr Color clRed = Color::FromRgb(255, 0, 0);
inline constexpr Color clLime = Color::FromRgb(0, 255, 0);
inline constexpr Color clYellow = Color::FromRgb(255, 255, 0);
inline constexpr Color clBlue = Color::FromRgb(0, 0, 255);
inline constexpr Color clFuchsia = Color::FromRgb(255, 0, 255);
inline constexpr Color clAqua = Color::FromRgb(0, 255, 255);
inline constexpr Color clWhite = Color::FromRgb(255, 255, 255);
inline constexpr Color clMoneyGreen = Color::FromRgb(192, 220, 192);

// System colours; Resolve() maps them to one fixed desktop scheme.
inline constexpr Color clActiveBorder = Color::System(10);
inline constexpr Color clWindow = Color::System(5);
inline constexpr Color clWindowText = Color::System(8);
inline constexpr Color clBtnFace = Color::System(15);
inline constexpr Color clBtnText = Color::System(18);
inline constexpr Color clInactiveCaptionText = Color::System(19);
inline constexpr Color clInfoBk = Color::System(24);

// "clAqua", "clWindow" or "$00BBGGRR" for a colour without a name; for messages and test output.
std::string ColorName(Color color);
void PrintTo(Color color, std::ostream* out);

}  // namespace ui

// Font sizes between points and pixels.
#include "platform/ui/font.hpp"

namespace ui {

namespace {

// a * b / c rounded half away from zero, as the platform's MulDiv.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

}  // namespace

int Font::Size() const { return -MulDiv(Height, 72, PixelsPerInch); }

void Font::SetSize(int points) { Height = -MulDiv(points, PixelsPerInch, 72); }

}  // namespace ui

// Placing a window within the screen's free area, one axis at a time.
#include "platform/os/screen_placement.hpp"

#include <algorithm>
#include <cstdint>

namespace os {
namespace {

// The start of a span no longer than the range, moved the least to lie within it. 64 bits: a
// damaged settings store may hold any place.
int PlaceWithin(int start, int size, int rangeStart, int rangeLength) {
    const std::int64_t last = std::int64_t{rangeStart} + rangeLength - size;
    return static_cast<int>(
        std::max<std::int64_t>(rangeStart, std::min<std::int64_t>(start, last)));
}

}  // namespace

WindowFrame PlaceOnScreen(WindowFrame frame, ScreenArea available) {
    if (available.Width <= 0 || available.Height <= 0) return frame;
    frame.Width = std::min(frame.Width, available.Width);
    frame.Height = std::min(frame.Height, available.Height);
    frame.Left = PlaceWithin(frame.Left, frame.Width, available.Left, available.Width);
    frame.Top = PlaceWithin(frame.Top, frame.Height, available.Top, available.Height);
    return frame;
}

}  // namespace os

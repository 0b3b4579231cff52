// Point sizes to device pixels.
#include "platform/gfx/tools.hpp"

#include <algorithm>
#include <cstdint>

namespace gfx {

int FontPixelHeight(int points, int dpi) {
    const std::int64_t product = std::int64_t{std::max(points, 0)} * std::max(dpi, 0);
    return static_cast<int>(std::max<std::int64_t>(1, (product + 36) / 72));
}

}  // namespace gfx

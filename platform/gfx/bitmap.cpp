// Size checks and saving, shared by every bitmap.
#include "platform/gfx/bitmap.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/gfx/bmp_file.hpp"
#include "platform/gfx/exceptions.hpp"
#include "platform/os/files.hpp"

namespace gfx {

namespace {

// Four bytes a pixel in memory must stay addressable with int offsets, and the file's 32-bit
// size fields must hold the picture.
constexpr std::int64_t MaxPixels = (std::int64_t{1} << 31) / 4 - 1;

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    if (std::int64_t{width_} * height_ > MaxPixels) throw EOutOfResources();
}

void Bitmap::SaveToFile(const std::string& path) const { os::ReplaceFile(path, EncodeBmp(*this)); }

}  // namespace gfx

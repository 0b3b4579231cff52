// The test bitmap and its factory.
#include "platform/gfx/recording_bitmap.hpp"

#include <algorithm>

namespace gfx {

void RecordingBitmap::ReadRow(int /*y*/, std::span<Color> row) const {
    std::fill(row.begin(), row.end(), clWhite);
}

std::unique_ptr<Bitmap> RecordingBitmapFactory::CreateBitmap(int Width, int Height) {
    return std::make_unique<RecordingBitmap>(Width, Height);
}

}  // namespace gfx

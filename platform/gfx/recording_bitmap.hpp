// Bitmaps for tests: a recording canvas at the screen's 96 pixels per inch and no pixels of
// their own (every pixel reads white, so a saved file has the bitmap's size).
#pragma once

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/recording_canvas.hpp"

namespace gfx {

class RecordingBitmap : public Bitmap {
  public:
    RecordingBitmap(int width, int height) : Bitmap(width, height) {}

    RecordingCanvas& Canvas() override { return canvas_; }
    void ReadRow(int y, std::span<Color> row) const override;

  private:
    RecordingCanvas canvas_;
};

class RecordingBitmapFactory : public BitmapFactory {
  public:
    std::unique_ptr<Bitmap> CreateBitmap(int Width, int Height) override;
};

}  // namespace gfx

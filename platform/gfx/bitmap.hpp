// An off-screen picture with its canvas, and the factory the program and the tests choose.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/gfx/canvas.hpp"
#include "platform/gfx/color.hpp"

namespace gfx {

class Bitmap {
  public:
    virtual ~Bitmap() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    virtual gfx::Canvas& Canvas() = 0;

    // Row y (0 is the top) into row, which holds Width() colours.
    virtual void ReadRow(int y, std::span<Color> row) const = 0;

    // As a Windows BMP file, 24 bits a pixel, written to a temporary file and then put in
    // place, so a failure (rtl::EInOutError) leaves an existing file as it was.
    void SaveToFile(const std::string& path) const;

  protected:
    // A negative size counts as 0; a picture too large to hold raises EOutOfResources.
    Bitmap(int width, int height);

  private:
    int width_;
    int height_;
};

class BitmapFactory {
  public:
    virtual ~BitmapFactory() = default;
    // A new bitmap of the size, white all over.
    virtual std::unique_ptr<Bitmap> CreateBitmap(int Width, int Height) = 0;
};

}  // namespace gfx

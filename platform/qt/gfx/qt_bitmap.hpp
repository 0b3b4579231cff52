// Bitmaps the program draws into: a QImage at the screen's 96 pixels per inch with a painter
// that stays active on it for the bitmap's life.
#pragma once

#include <QImage>
#include <QPainter>

#include "platform/gfx/bitmap.hpp"
#include "platform/qt/gfx/qt_canvas.hpp"

namespace qtui {

class QtBitmap : public gfx::Bitmap {
  public:
    // White all over; EOutOfResources when the picture cannot be allocated.
    QtBitmap(int width, int height);
    QtBitmap(const QtBitmap&) = delete;
    QtBitmap& operator=(const QtBitmap&) = delete;

    gfx::Canvas& Canvas() override { return canvas_; }
    void ReadRow(int y, std::span<gfx::Color> row) const override;

    // The picture; a copy taken of it is a copy of the pixels, unaffected by later drawing.
    const QImage& Image() const { return image_; }

  private:
    QImage image_;
    QPainter painter_;
    QtCanvas canvas_;
};

class QtBitmapFactory : public gfx::BitmapFactory {
  public:
    std::unique_ptr<gfx::Bitmap> CreateBitmap(int Width, int Height) override;
};

// Any bitmap's pixels as an image, for showing or copying it.
QImage ToQImage(const gfx::Bitmap& bitmap);

}  // namespace qtui

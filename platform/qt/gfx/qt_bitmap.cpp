// The Qt bitmap and the conversion of any bitmap to an image.
#include "platform/qt/gfx/qt_bitmap.hpp"

#include <vector>

#include "platform/gfx/exceptions.hpp"

namespace qtui {

namespace {

constexpr int ScreenDotsPerMeter = 3780;  // 96 pixels per inch

// A zero or negative size allocates nothing and leaves a null image; only a failed allocation of a
// positive size turns into EOutOfResources.
QImage WhiteImage(int width, int height) {
    QImage image;
    if (width > 0 && height > 0) {
        image = QImage(width, height, QImage::Format_RGB32);
        if (image.isNull()) throw gfx::EOutOfResources();
        image.fill(Qt::white);
    }
    image.setDotsPerMeterX(ScreenDotsPerMeter);
    image.setDotsPerMeterY(ScreenDotsPerMeter);
    return image;
}

// Only red, green and blue are kept; any alpha in the pixel is dropped.
gfx::Color FromQRgb(QRgb rgb) {
    return gfx::RGB(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                    static_cast<std::uint8_t>(qBlue(rgb)));
}

}  // namespace

// The base Bitmap is built first, so Width() and Height() are usable here; image_ is declared
// before painter_ and canvas_, so canvas_ is given a painter and an image that already exist.
QtBitmap::QtBitmap(int width, int height)
    : gfx::Bitmap(width, height), image_(WhiteImage(Width(), Height())), canvas_(painter_, image_) {
    // An empty picture has nothing to paint on; its canvas then draws nothing.
    if (!image_.isNull()) painter_.begin(&image_);
}

// The row is filled for row.size() pixels, so the span must be no longer than the width and y must
// lie within the height; a Format_RGB32 scan line holds one QRgb per pixel.
void QtBitmap::ReadRow(int y, std::span<gfx::Color> row) const {
    const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    for (std::size_t x = 0; x < row.size(); ++x) row[x] = FromQRgb(line[x]);
}

std::unique_ptr<gfx::Bitmap> QtBitmapFactory::CreateBitmap(int Width, int Height) {
    return std::make_unique<QtBitmap>(Width, Height);
}

// A QtBitmap hands over its own image; any other bitmap is copied one row at a time through a
// buffer one row wide, ReadRow filling it and each colour being packed back as an opaque QRgb.
QImage ToQImage(const gfx::Bitmap& bitmap) {
    if (const auto* own = dynamic_cast<const QtBitmap*>(&bitmap)) return own->Image();
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    std::vector<gfx::Color> row(static_cast<std::size_t>(bitmap.Width()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        bitmap.ReadRow(y, row);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::size_t x = 0; x < row.size(); ++x) {
            line[x] = qRgb(gfx::RedOf(row[x]), gfx::GreenOf(row[x]), gfx::BlueOf(row[x]));
        }
    }
    return image;
}

}  // namespace qtui

// The image control's widget.
#include "platform/qt/image_binding.hpp"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/ui/image.hpp"

namespace qtui {
namespace {

// Paints the model's own picture: a Qt bitmap straight from its pixels, since copying a
// screenful for every drawing of the graph costs more than the drawing; any other bitmap once
// converted.
class PictureWidget : public QWidget {
  public:
    explicit PictureWidget(QWidget& parent) : QWidget(&parent) {}

    // The picture stays the image control's; it is only read while painting.
    void SetPicture(const gfx::Bitmap* picture) {
        qtPicture_ = dynamic_cast<const QtBitmap*>(picture);
        converted_ = picture && !qtPicture_ ? ToQImage(*picture) : QImage();
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QImage& picture = qtPicture_ ? qtPicture_->Image() : converted_;
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), picture, event->rect());
    }

  private:
    const QtBitmap* qtPicture_ = nullptr;
    QImage converted_;
};

class ImageBinding : public ControlBinding {
  public:
    ImageBinding(ui::Image& image, QWidget& parent)
        : ImageBinding(image, *new PictureWidget(parent)) {}

  protected:
    bool UpdateOwn(ui::Property property) override {
        if (property != ui::Property::Content) return false;
        view_.SetPicture(image_.Picture());
        return true;
    }

  private:
    ImageBinding(ui::Image& image, PictureWidget& view)
        : ControlBinding(image, view), image_(image), view_(view) {}

    ui::Image& image_;
    PictureWidget& view_;
};

}  // namespace

std::unique_ptr<ControlBinding> BindImage(ui::Control& control, QWidget& parent) {
    auto* image = dynamic_cast<ui::Image*>(&control);
    if (!image) return nullptr;
    return std::make_unique<ImageBinding>(*image, parent);
}

}  // namespace qtui

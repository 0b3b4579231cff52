// The image control's widget.
#include "platform/qt/image_binding.hpp"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/ui/image.hpp"

namespace qtui {
namespace {

class PictureWidget : public QWidget {
  public:
    explicit PictureWidget(QWidget& parent) : QWidget(&parent) {}

    void SetPicture(QImage picture) {
        picture_ = std::move(picture);
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), picture_, event->rect());
    }

  private:
    QImage picture_;
};

class ImageBinding : public ControlBinding {
  public:
    ImageBinding(ui::Image& image, QWidget& parent)
        : ImageBinding(image, *new PictureWidget(parent)) {}

  protected:
    bool UpdateOwn(ui::Property property) override {
        if (property != ui::Property::Content) return false;
        const gfx::Bitmap* picture = image_.Picture();
        view_.SetPicture(picture ? ToQImage(*picture) : QImage());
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

// A canvas that paints with QPainter on an image or a printer page, with the platform's
// pixel rules: thin lines leave their end point out, boxes exclude their right and bottom edge.
#pragma once

#include <QFont>
#include <QPainter>
#include <optional>

#include "platform/gfx/canvas.hpp"

namespace qtui {

class QtCanvas : public gfx::Canvas {
  public:
    // The painter is active on the device while drawing is possible; calls on an inactive
    // painter draw nothing.
    QtCanvas(QPainter& painter, QPaintDevice& device) : painter_(painter), device_(&device) {}

    int PixelsPerInch() const override { return device_->logicalDpiY(); }
    // The device the painter begins on from now on, whose metrics the texts are measured by.
    void SetDevice(QPaintDevice& device) { device_ = &device; }

    // After the painter began on a new page: pen position (0, 0), and every tool is set anew.
    void StartPage();

  protected:
    void DoLine(gfx::Point from, gfx::Point to) override;
    void DoPolygon(std::span<const gfx::Point> points) override;
    void DoEllipse(const gfx::Rect& box) override;
    void DoFillRect(const gfx::Rect& rect) override;
    void DoDrawText(const std::string& text, const gfx::Rect& rect, gfx::TextFormat format,
                    const gfx::Rect& box) override;
    int DoTextWidth(const std::string& text) override;
    int DoTextHeight() override;
    void DoDraw(gfx::Point at, const gfx::Bitmap& source) override;

  private:
    void ApplyPen();
    void ApplyBrush();
    const QFont& CurrentFont();

    QPainter& painter_;
    QPaintDevice* device_;
    // What the painter holds now, so that unchanged tools are not set again for every call.
    std::optional<gfx::Pen> appliedPen_;
    std::optional<gfx::Brush> appliedBrush_;
    std::optional<gfx::Font> builtFont_;
    QFont qfont_;
};

QColor ToQColor(gfx::Color color);

}  // namespace qtui

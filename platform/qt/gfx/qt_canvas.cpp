// QPainter drawing with the platform's pixel rules.
#include "platform/qt/gfx/qt_canvas.hpp"

#include <QFontMetrics>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <cstdlib>
#include <vector>

#include "platform/qt/gfx/font_faces.hpp"
#include "platform/qt/gfx/qt_bitmap.hpp"

namespace qtui {

namespace {

QPoint ToQPoint(gfx::Point p) { return {p.X, p.Y}; }

QRect ToQRect(const gfx::Rect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

}  // namespace

QColor ToQColor(gfx::Color color) {
    return QColor(gfx::RedOf(color), gfx::GreenOf(color), gfx::BlueOf(color));
}

void QtCanvas::StartPage() {
    ResetPenPos();
    appliedPen_.reset();
    appliedBrush_.reset();
}

void QtCanvas::ApplyPen() {
    if (appliedPen_ == Pen) return;
    // A thin line with flat ends stops short of its end point; a wide one gets round ends.
    const bool thin = Pen.Width <= 1;
    painter_.setPen(QPen(ToQColor(Pen.Color), thin ? 1 : Pen.Width, Qt::SolidLine,
                         thin ? Qt::FlatCap : Qt::RoundCap, thin ? Qt::MiterJoin : Qt::RoundJoin));
    appliedPen_ = Pen;
}

void QtCanvas::ApplyBrush() {
    if (appliedBrush_ == Brush) return;
    painter_.setBrush(ToQColor(Brush.Color));
    appliedBrush_ = Brush;
}

const QFont& QtCanvas::CurrentFont() {
    if (builtFont_ != Font) {
        qfont_ = ToQFont(Font, PixelsPerInch());
        builtFont_ = Font;
    }
    return qfont_;
}

void QtCanvas::DoLine(gfx::Point from, gfx::Point to) {
    const bool thin = Pen.Width <= 1;
    if (!painter_.isActive() || (from == to && thin)) return;
    ApplyPen();
    // A thin flat-ended Qt line leaves out its end with the larger x (the larger y when it is
    // steeper than 45 degrees), which is not always the end point. Then the whole line is drawn
    // and the end point's column (row) is clipped away: it holds no other pixel of the line.
    const int dx = to.X - from.X;
    const int dy = to.Y - from.Y;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    if (!thin || (alongX ? dx > 0 : dy > 0)) {
        painter_.drawLine(ToQPoint(from), ToQPoint(to));
        return;
    }
    QPen whole = painter_.pen();
    whole.setCapStyle(Qt::SquareCap);
    painter_.setPen(whole);
    appliedPen_.reset();
    const QRect line = QRect(ToQPoint(from), ToQPoint(to)).normalized().adjusted(-1, -1, 1, 1);
    painter_.setClipRect(alongX ? line.adjusted(1 + to.X - line.left(), 0, 0, 0)
                                : line.adjusted(0, 1 + to.Y - line.top(), 0, 0));
    painter_.drawLine(ToQPoint(from), ToQPoint(to));
    painter_.setClipping(false);
}

void QtCanvas::DoPolygon(std::span<const gfx::Point> points) {
    if (!painter_.isActive()) return;
    ApplyPen();
    ApplyBrush();
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const gfx::Point& p : points) polygon << ToQPoint(p);
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void QtCanvas::DoEllipse(const gfx::Rect& box) {
    if (!painter_.isActive() || box.Width() < 1 || box.Height() < 1) return;
    ApplyPen();
    ApplyBrush();
    // A one-pixel outline of a Qt rectangle covers one pixel more than its size.
    painter_.drawEllipse(QRect(box.Left, box.Top, box.Width() - 1, box.Height() - 1));
}

void QtCanvas::DoFillRect(const gfx::Rect& rect) {
    if (!painter_.isActive()) return;
    painter_.fillRect(ToQRect(rect), ToQColor(Brush.Color));
}

void QtCanvas::DoDrawText(const std::string& text, const gfx::Rect& rect, gfx::TextFormat format,
                          const gfx::Rect& box) {
    if (!painter_.isActive()) return;
    const QFont& font = CurrentFont();
    const bool clip = (format & gfx::DT_NOCLIP) == 0;
    if (clip) painter_.setClipRect(ToQRect(rect));
    painter_.fillRect(ToQRect(box), ToQColor(Brush.Color));
    painter_.setFont(font);
    painter_.setPen(ToQColor(Font.Color));
    appliedPen_.reset();
    painter_.drawText(QPoint(box.Left, box.Top + QFontMetrics(font, device_).ascent()),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (clip) painter_.setClipping(false);
}

int QtCanvas::DoTextWidth(const std::string& text) {
    return QFontMetrics(CurrentFont(), device_)
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int QtCanvas::DoTextHeight() {
    const QFontMetrics metrics(CurrentFont(), device_);
    return metrics.ascent() + metrics.descent();
}

void QtCanvas::DoDraw(gfx::Point at, const gfx::Bitmap& source) {
    if (!painter_.isActive()) return;
    painter_.drawImage(ToQPoint(at), ToQImage(source));
}

}  // namespace qtui

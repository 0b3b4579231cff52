// The shared part of every canvas: pen position, argument checks and text placement.
#include "platform/gfx/canvas.hpp"

#include <algorithm>
#include <utility>

#include "platform/gfx/bitmap.hpp"

namespace gfx {

// The position is stored before DoMoveTo runs, so PenPos already reports the new point while the
// backend handles the move.
void Canvas::MoveTo(int X, int Y) {
    penPos_ = {X, Y};
    DoMoveTo(penPos_);
}

void Canvas::LineTo(int X, int Y) {
    // std::exchange stores (X, Y) first and keeps the old point as the line's start, so a chain
    // continues: MoveTo(5,4), LineTo(5,27), LineTo(28,27) draws (5,4)-(5,27), then (5,27)-(28,27).
    const Point from = std::exchange(penPos_, Point{X, Y});
    DoLine(from, penPos_);
}

void Canvas::Polygon(std::span<const Point> points) {
    // A single point or an empty list never reaches the backend.
    if (points.size() >= 2) DoPolygon(points);
}

void Canvas::Polygon(std::initializer_list<Point> points) {
    Polygon(std::span<const Point>(points.begin(), points.size()));
}

void Canvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    // Corners are sorted, so Ellipse(10,20,2,5) passes the box (2,5)-(10,20).
    DoEllipse({std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)});
}

void Canvas::FillRect(const Rect& rect) {
    if (rect.Width() > 0 && rect.Height() > 0) DoFillRect(rect);
}

Rect Canvas::TextBox(const std::string& text, const Rect& rect, TextFormat format) {
    const int width = DoTextWidth(text);
    const int height = DoTextHeight();
    // Integer halves truncated toward zero, as the platform places its text.
    int left = rect.Left;
    if (format & DT_RIGHT) {
        left = rect.Right - width;
    } else if (format & DT_CENTER) {
        // Centred in a 100-pixel rectangle, a 35-pixel text starts 32 pixels in; a text wider than
        // the rectangle gets a negative offset, (100-107)/2 = -3.
        left = rect.Left + (rect.Width() - width) / 2;
    }
    const int top = (format & DT_VCENTER) ? rect.Top + (rect.Height() - height) / 2 : rect.Top;
    return {left, top, left + width, top + height};
}

void Canvas::DrawText(const std::string& text, const Rect& rect, TextFormat format) {
    // The box comes from TextBox, so it always matches what TextBox reports for the same
    // arguments.
    DoDrawText(text, rect, format, TextBox(text, rect, format));
}

int Canvas::TextWidth(const std::string& text) { return DoTextWidth(text); }

// The text is ignored: every string gets the font's cell height.
int Canvas::TextHeight(const std::string& /*text*/) { return DoTextHeight(); }

void Canvas::Draw(int X, int Y, const Bitmap& source) {
    // A bitmap with no width or no height is not drawn.
    if (source.Width() > 0 && source.Height() > 0) DoDraw({X, Y}, source);
}

}  // namespace gfx

// A drawing surface with the platform's line, figure and text semantics; the Qt backend paints
// real pixels, the recording canvas keeps the calls for tests.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "platform/gfx/geometry.hpp"
#include "platform/gfx/text_format.hpp"
#include "platform/gfx/tools.hpp"

namespace gfx {

class Bitmap;

class Canvas {
  public:
    // Read at every call: set them before the call they are meant for.
    gfx::Pen Pen;
    gfx::Brush Brush;
    gfx::Font Font;

    virtual ~Canvas() = default;

    // Pixels per inch, by which font sizes in points become pixels.
    virtual int PixelsPerInch() const = 0;

    Point PenPos() const { return penPos_; }
    void MoveTo(int X, int Y);
    // From the pen position to (X, Y) with the pen; the end point itself is left unpainted
    // (thin pens) and the pen position moves there.
    void LineTo(int X, int Y);

    // Filled with the brush and outlined with the pen; fewer than two points draw nothing.
    void Polygon(std::span<const Point> points);
    void Polygon(std::initializer_list<Point> points);
    // In the bounding box (X1, Y1)-(X2, Y2), right and bottom edge excluded; filled and outlined.
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // With the brush, no outline; an empty rectangle fills nothing.
    void FillRect(const Rect& rect);

    // One line of text placed in the rectangle by the format, in the font's colour over a box
    // of the brush colour (the text's own width and height).
    void DrawText(const std::string& text, const Rect& rect, TextFormat format);
    // Where DrawText puts the text's box.
    Rect TextBox(const std::string& text, const Rect& rect, TextFormat format);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);

    // Copies the bitmap's pixels with their top-left corner at (X, Y).
    void Draw(int X, int Y, const Bitmap& source);

  protected:
    // The starting point of a fresh canvas or print page.
    void ResetPenPos() { penPos_ = {}; }

    virtual void DoMoveTo(Point /*to*/) {}
    virtual void DoLine(Point from, Point to) = 0;
    virtual void DoPolygon(std::span<const Point> points) = 0;
    virtual void DoEllipse(const Rect& box) = 0;
    virtual void DoFillRect(const Rect& rect) = 0;
    // box is where TextBox places the text; without DT_NOCLIP it is clipped to rect.
    virtual void DoDrawText(const std::string& text, const Rect& rect, TextFormat format,
                            const Rect& box) = 0;
    virtual int DoTextWidth(const std::string& text) = 0;
    // The font's cell height, ascent plus descent, whatever the text.
    virtual int DoTextHeight() = 0;
    virtual void DoDraw(Point at, const Bitmap& source) = 0;

  private:
    Point penPos_;
};

}  // namespace gfx

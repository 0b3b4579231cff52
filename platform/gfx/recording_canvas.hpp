// A canvas that keeps every drawing call with its arguments and the pen, brush and font in
// force, and measures text by a fixed rule, so tests can check what was drawn where.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/canvas.hpp"

namespace gfx {

enum class CallKind { MoveTo, LineTo, Polygon, Ellipse, FillRect, DrawText, Draw };

struct CanvasCall {
    CallKind Kind = CallKind::MoveTo;
    Point From;                 // LineTo: the pen position it started from
    Point To;                   // MoveTo, LineTo: the point; Draw: the top-left corner
    std::vector<Point> Points;  // Polygon
    gfx::Rect Rect;             // Ellipse: the box; FillRect, DrawText: the rectangle;
                                // Draw: where the source lands
    std::string Text;           // DrawText
    TextFormat Format = 0;      // DrawText
    gfx::Rect TextBox;          // DrawText: where the text's box lands
    gfx::Pen Pen;
    gfx::Brush Brush;
    gfx::Font Font;
};

// One line per call, for failure messages and whole-picture comparisons.
std::string Describe(const CanvasCall& call);

class RecordingCanvas : public Canvas {
  public:
    // Text is as high as Font.Size at this resolution (FontPixelHeight), and each character
    // (a UTF-8 code point) half that, rounded down, wide.
    explicit RecordingCanvas(int pixelsPerInch = 96) : pixelsPerInch_(pixelsPerInch) {}

    int PixelsPerInch() const override { return pixelsPerInch_; }

    const std::vector<CanvasCall>& Calls() const { return calls_; }
    std::vector<CanvasCall> CallsOf(CallKind kind) const;
    // Forgets the calls and puts the pen back at (0, 0), as a fresh page starts.
    void StartPage();

  protected:
    void DoMoveTo(Point to) override;
    void DoLine(Point from, Point to) override;
    void DoPolygon(std::span<const Point> points) override;
    void DoEllipse(const gfx::Rect& box) override;
    void DoFillRect(const gfx::Rect& rect) override;
    void DoDrawText(const std::string& text, const gfx::Rect& rect, TextFormat format,
                    const gfx::Rect& box) override;
    int DoTextWidth(const std::string& text) override;
    int DoTextHeight() override;
    void DoDraw(Point at, const Bitmap& source) override;

  private:
    CanvasCall& Record(CallKind kind);

    int pixelsPerInch_;
    std::vector<CanvasCall> calls_;
};

}  // namespace gfx

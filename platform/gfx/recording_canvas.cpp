// Keeps the calls; text metrics follow a fixed rule instead of a font file.
#include "platform/gfx/recording_canvas.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/gfx/bitmap.hpp"

namespace gfx {

namespace {

std::string Hex(Color c) {
    char text[16];
    // The colour is printed as stored, so RGB(255,0,0) reads "0000FF", with red in the last two
    // digits.
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c));
    return text;
}

std::string Text(Point p) { return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")"; }

// For example "(0,0)-(10,5)", with both corners of the rectangle.
std::string Text(const Rect& r) {
    return Text(Point{r.Left, r.Top}) + "-" + Text(Point{r.Right, r.Bottom});
}

std::string PenText(const Pen& pen) {
    return " pen " + Hex(pen.Color) + "/" + std::to_string(pen.Width);
}

std::string BrushText(const Brush& brush) { return " brush " + Hex(brush.Color); }

// Only bold and underline are named; a plain font adds nothing between the size and the colour.
std::string FontText(const Font& font) {
    std::string text = " font " + font.Name + " " + std::to_string(font.Size);
    if (font.Style & fsBold) text += " bold";
    if (font.Style & fsUnderline) text += " underline";
    return text + " " + Hex(font.Color);
}

}  // namespace

std::string Describe(const CanvasCall& call) {
    switch (call.Kind) {
        case CallKind::MoveTo:
            return "MoveTo " + Text(call.To);
        case CallKind::LineTo:
            return "LineTo " + Text(call.From) + "-" + Text(call.To) + PenText(call.Pen);
        case CallKind::Polygon: {
            std::string text = "Polygon";
            for (const Point& p : call.Points) text += " " + Text(p);
            return text + PenText(call.Pen) + BrushText(call.Brush);
        }
        case CallKind::Ellipse:
            return "Ellipse " + Text(call.Rect) + PenText(call.Pen) + BrushText(call.Brush);
        case CallKind::FillRect:
            return "FillRect " + Text(call.Rect) + BrushText(call.Brush);
        case CallKind::DrawText: {
            char format[8];
            // The format is printed as three hex digits: DT_CENTER|DT_VCENTER|DT_SINGLELINE (0x25)
            // prints "$025".
            std::snprintf(format, sizeof format, "%03X", static_cast<unsigned>(call.Format));
            return "DrawText \"" + call.Text + "\" " + Text(call.Rect) + " $" + format + " box " +
                   Text(call.TextBox) + FontText(call.Font) + BrushText(call.Brush);
        }
        case CallKind::Draw:
            // Only the landing rectangle is described; the source's pixels are not.
            return "Draw " + Text(call.Rect);
    }
    // Reached only by a Kind outside the enum, and gives an empty line.
    return {};
}

// The matching calls are copied in the order they were recorded.
std::vector<CanvasCall> RecordingCanvas::CallsOf(CallKind kind) const {
    std::vector<CanvasCall> selected;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(selected),
                 [kind](const CanvasCall& call) { return call.Kind == kind; });
    return selected;
}

void RecordingCanvas::StartPage() {
    // RecordingPrinter::BeginDoc calls this, so each job holds only its own calls; Pen, Brush and
    // Font keep their settings.
    calls_.clear();
    ResetPenPos();
}

// Pen, brush and font are copied at the call, so later changes leave earlier records as they were.
// The returned reference lasts only until the next call is recorded, because the vector may
// reallocate.
CanvasCall& RecordingCanvas::Record(CallKind kind) {
    CanvasCall& call = calls_.emplace_back();
    call.Kind = kind;
    call.Pen = Pen;
    call.Brush = Brush;
    call.Font = Font;
    return call;
}

void RecordingCanvas::DoMoveTo(Point to) { Record(CallKind::MoveTo).To = to; }

void RecordingCanvas::DoLine(Point from, Point to) {
    CanvasCall& call = Record(CallKind::LineTo);
    call.From = from;
    call.To = to;
}

void RecordingCanvas::DoPolygon(std::span<const Point> points) {
    Record(CallKind::Polygon).Points.assign(points.begin(), points.end());
}

void RecordingCanvas::DoEllipse(const gfx::Rect& box) { Record(CallKind::Ellipse).Rect = box; }

void RecordingCanvas::DoFillRect(const gfx::Rect& rect) { Record(CallKind::FillRect).Rect = rect; }

void RecordingCanvas::DoDrawText(const std::string& text, const gfx::Rect& rect, TextFormat format,
                                 const gfx::Rect& box) {
    CanvasCall& call = Record(CallKind::DrawText);
    call.Text = text;
    call.Rect = rect;
    call.Format = format;
    call.TextBox = box;
}

int RecordingCanvas::DoTextWidth(const std::string& text) {
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so "€5" is four bytes but two
    // characters.
    const auto codePoints = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // At Size 10 and 96 dpi the height is (960+36)/72 = 13, so each character is 6 pixels wide and
    // "Net" measures 18.
    return static_cast<int>(codePoints * (DoTextHeight() / 2));
}

int RecordingCanvas::DoTextHeight() { return FontPixelHeight(Font.Size, pixelsPerInch_); }

void RecordingCanvas::DoDraw(Point at, const Bitmap& source) {
    CanvasCall& call = Record(CallKind::Draw);
    call.To = at;
    // The rectangle is the source's size, placed at its top-left corner.
    call.Rect = {at.X, at.Y, at.X + source.Width(), at.Y + source.Height()};
}

}  // namespace gfx

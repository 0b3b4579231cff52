// The drawing helpers the graph and the printouts share.
#include "planner/views/graph_helpers.hpp"

#include "planner/views/graph_series.hpp"
#include "platform/rtl/exceptions.hpp"

namespace views {

namespace {

gfx::Canvas& PictureCanvas(GraphState& state) {
    // GraphBitmap is empty until the first drawing, so screen helpers called earlier throw instead
    // of drawing.
    if (!state.GraphBitmap) throw rtl::Exception("The graph has no picture to draw on");
    return state.GraphBitmap->Canvas();
}

gfx::Canvas& PrinterCanvas(GraphState& state) {
    // PrinterCanvas is set only inside PrintOnePage while its job runs, so printer helpers called
    // outside a printout throw.
    if (!state.PrinterCanvas) throw rtl::Exception("No printout is running");
    return *state.PrinterCanvas;
}

void Line(gfx::Canvas& canvas, int X1, int Y1, int X2, int Y2) {
    canvas.MoveTo(X1, Y1);
    canvas.LineTo(X2, Y2);
}

// The same line again, offset to the right when it is vertical and downwards otherwise.
void DoubledLine(gfx::Canvas& canvas, int X1, int Y1, int X2, int Y2, int offset) {
    Line(canvas, X1, Y1, X2, Y2);
    if (X1 == X2)
        Line(canvas, X1 + offset, Y1, X2 + offset, Y2);
    else
        Line(canvas, X1, Y1 + offset, X2, Y2 + offset);
}

// Each figure is drawn twice, outer and inner, so its outline is two pixels thick; the printer
// gets a third, smaller triangle for series 7.
void Marker(gfx::Canvas& c, int X, int Y, int Series, int M, bool onPrinter) {
    // M is the half-size, and each figure spans about X - M to X + M. Series 1 is a circle, 2 a
    // plus, 3 a house-shaped pentagon, 4 a cross, 5 an upward triangle, 6 a square, 7 a downward
    // triangle, 8 a diamond, and any other number a single circle.
    switch (Series) {
        case 1:
            c.Ellipse(X - M - 1, Y - M - 1, X + M + 1, Y + M + 1);
            c.Ellipse(X - M, Y - M, X + M, Y + M);
            break;
        case 2:
            // The plus is thickened by a copy one pixel lower and one pixel to the right.
            Line(c, X - M + 1, Y, X + M + 1, Y);
            Line(c, X, Y - M + 1, X, Y + M + 1);
            Line(c, X - M + 1, Y + 1, X + M + 1, Y + 1);
            Line(c, X + 1, Y - M + 1, X + 1, Y + M + 1);
            break;
        case 3:
            c.Polygon({{X - M, Y}, {X, Y - M}, {X + M, Y}, {X + M, Y + M}, {X - M, Y + M}});
            c.Polygon({{X - M + 1, Y},
                       {X, Y - M + 1},
                       {X + M - 1, Y},
                       {X + M - 1, Y + M - 1},
                       {X - M + 1, Y + M - 1}});
            break;
        case 4:
            // The cross's second pair of lines repeats the first pair one pixel to the right.
            Line(c, X - M + 1, Y - M + 1, X + M, Y + M);
            Line(c, X + M - 1, Y - M + 1, X - M, Y + M);
            Line(c, X - M + 2, Y - M + 1, X + M + 1, Y + M);
            Line(c, X + M, Y - M + 1, X - M + 1, Y + M);
            break;
        case 5:
            c.Polygon({{X - M, Y + M}, {X + M, Y + M}, {X, Y - M}});
            c.Polygon({{X - M + 1, Y + M - 1}, {X + M - 1, Y + M - 1}, {X, Y - M + 1}});
            break;
        case 6:
            c.Polygon({{X - M, Y - M}, {X + M, Y - M}, {X + M, Y + M}, {X - M, Y + M}});
            c.Polygon({{X - M + 1, Y - M + 1},
                       {X + M - 1, Y - M + 1},
                       {X + M - 1, Y + M - 1},
                       {X - M + 1, Y + M - 1}});
            break;
        case 7:
            if (onPrinter) {
                // Insets 0, 2 and 4 give three nested triangles, each two printer pixels inside
                // the previous one.
                for (int inset : {0, 2, 4})
                    c.Polygon({{X - M + inset, Y - M + inset},
                               {X + M - inset, Y - M + inset},
                               {X, Y + M - inset}});
            } else {
                c.Polygon({{X - M, Y - M}, {X + M, Y - M}, {X, Y + M}});
                c.Polygon({{X - M + 1, Y - M + 1}, {X + M - 1, Y - M + 1}, {X, Y + M - 1}});
            }
            break;
        case 8:
            c.Polygon({{X - M, Y}, {X, Y - M}, {X + M, Y}, {X, Y + M}});
            c.Polygon({{X - M + 1, Y}, {X, Y - M + 1}, {X + M - 1, Y}, {X, Y + M - 1}});
            break;
        default:
            c.Ellipse(X - M, Y - M, X + M, Y + M);
            break;
    }
}

}  // namespace

gfx::Canvas& TargetCanvas(GraphState& state) {
    return state.ToPrinter ? PrinterCanvas(state) : PictureCanvas(state);
}

void DrawThickLine(GraphState& state, int X1, int Y1, int X2, int Y2) {
    // This always draws on the picture, whatever ToPrinter says; the printed graph passes DrawLine
    // as its border drawer instead.
    DoubledLine(PictureCanvas(state), X1, Y1, X2, Y2, 1);
}

void DrawLine(GraphState& state, int X1, int Y1, int X2, int Y2) {
    if (state.ToPrinter)
        DoubledLine(PrinterCanvas(state), X1, Y1, X2, Y2, 3);
    else
        Line(PictureCanvas(state), X1, Y1, X2, Y2);
}

void DrawLabel(GraphState& state, int X, int Y, const std::string& Text) {
    // The rectangle has zero size at the point, so the format's alignment flags place the text
    // around it, and DT_NOCLIP keeps the text from being clipped to that empty box.
    TargetCanvas(state).DrawText(Text, {X, Y, X, Y}, state.TextFormat);
}

void DrawMarker(GraphState& state, int X, int Y, int Series) {
    Marker(PictureCanvas(state), X, Y, Series, state.MarkerSize, false);
}

void PrintMarker(GraphState& state, int X, int Y, int Series) {
    // With PrintPageWidth 4800, M = round(24.0) = 24 printer pixels.
    const int M = RoundToPixel(state.PrintPageWidth * 0.005L);
    Marker(PrinterCanvas(state), X, Y, Series, M, true);
}

void DrawSeries(GraphState& state, const PlotFrame& frame, const plan::Forecast& forecast,
                int Series, rtl::Int64 Scale, LineDrawer line, MarkerDrawer marker) {
    // Year index i reads forecast year i + 1 and the following year i + 2, matching
    // LastYearIndex's numbering.
    for (int i = 0; i <= LastYearIndex(frame); ++i) {
        const SeriesPointPlan p =
            PlanSeriesPoint(frame, i, Scale, SeriesValue(forecast[i + 1], Series),
                            SeriesValue(forecast[i + 2], Series));
        // Segment i runs from this year's point to the next year's point. Drawing it before the
        // marker means each marker comes after both segments that meet at it, so markers lie on
        // top.
        if (p.Segment) line(state, p.X1, p.Y1, p.X2, p.Y2);
        if (p.Marker) marker(state, p.X1, p.Y1, Series);
    }
}

}  // namespace views

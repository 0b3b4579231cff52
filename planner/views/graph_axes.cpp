// The grid and the axis labels.
#include "planner/views/graph_axes.hpp"

#include <string>

#include "planner/plan/number_text.hpp"
#include "planner/views/graph_helpers.hpp"
#include "platform/rtl/rounding.hpp"

namespace views {

namespace {

// Label row k reads the scale times 1 - 0.2 k: the top, down to 0 at row 5 and one step below.
std::string AxisLabel(rtl::Int64 scale, int k) {
    // Rows fall by a fifth of the scale each: with scale 500, k = 3 gives 0.4 × 500 = 200, k = 5
    // gives 0 and k = 6 gives -100.
    return plan::FormatDollars(rtl::RoundHalfEven((1 - k * 0.2L) * scale));
}

}  // namespace

void DrawMinorGrid(GraphState& state, const PlotFrame& f) {
    const int right = f.Left + f.Width;
    const int bottom = f.Top + f.Height;
    // This is a fifth of a label row, since RowStep is Height / 6. With Height 600, j = 1..4 draws
    // at 20, 40, 60 and 80 pixels into each row, leaving the row lines to DrawMajorGrid.
    const int rowMinor = RoundToPixel(static_cast<rtl::Ext>(f.Height) / 30);
    for (int i = 0; i <= 5; ++i)
        for (int j = 1; j <= 4; ++j) {
            const int y = f.Top + i * f.RowStep + j * rowMinor;
            DrawLine(state, f.Left, y, right, y);
        }
    // Likewise a fifth of a decade, repeated inside each of the Decades columns.
    const int decadeMinor = RoundToPixel(static_cast<rtl::Ext>(f.Width) / f.Decades / 5);
    for (int d = 0; d < f.Decades; ++d)
        for (int j = 1; j <= 4; ++j) {
            const int x = f.Left + d * f.DecadeStep + j * decadeMinor;
            DrawLine(state, x, f.Top, x, bottom);
        }
}

void DrawMajorGrid(GraphState& state, const PlotFrame& f, GridReach reach, LineDrawer borderLine) {
    const int left = f.Left - reach.Left;
    const int rightAxis = f.Left + f.Width;
    const int right = rightAxis + reach.Right;
    const int bottom = f.Top + f.Height;
    for (int k = 1; k <= 5; ++k) {
        const int y = f.Top + k * f.RowStep;
        DrawLine(state, left, y, right, y);
    }
    // The k = 5 row, where the labels read 0, is drawn again with borderLine over the thin line
    // drawn above.
    const int zero = f.Top + 5 * f.RowStep;
    borderLine(state, left, f.Top, right, f.Top);
    borderLine(state, left, zero, right, zero);
    borderLine(state, rightAxis, f.Top - reach.Axis, rightAxis, bottom + reach.Axis);
    borderLine(state, left, bottom, right, bottom);
    borderLine(state, f.Left, f.Top - reach.Axis, f.Left, bottom + reach.Axis);
    // Only the inner decade lines are drawn here, because the axes stand at both ends.
    for (int j = 1; j < f.Decades; ++j) {
        const int x = f.Left + j * f.DecadeStep;
        DrawLine(state, x, f.Top, x, bottom + reach.Axis);
    }
}

void DrawAxisLabels(GraphState& state, const PlotFrame& f, rtl::Int64 assetScale,
                    rtl::Int64 cashFlowScale, int gap, int ageOffset) {
    state.TextFormat = TextRight;
    // Each axis gets seven labels, from k = 0 at the top to k = 6 at the bottom border, each
    // vertically centred on its row line.
    for (int k = 0; k <= 6; ++k)
        DrawLabel(state, f.Left - gap, f.Top + k * f.RowStep, AxisLabel(assetScale, k));
    state.TextFormat = TextLeft;
    for (int k = 0; k <= 6; ++k)
        DrawLabel(state, f.Left + f.Width + gap, f.Top + k * f.RowStep,
                  AxisLabel(cashFlowScale, k));
    state.TextFormat = TextCentered;
    // Decades + 1 ages are drawn, one per decade line including both axes; TextFormat is left at
    // centred afterwards.
    for (int j = 0; j <= f.Decades; ++j)
        DrawLabel(state, f.Left + j * f.DecadeStep, f.Top + f.Height + ageOffset,
                  std::to_string(f.FirstAge + 10 * j));
}

}  // namespace views

// The small drawing helpers of the graph, which the printed graph and the printed plan share:
// lines, labels and series markers on the picture or on the printer's page.
#pragma once

#include <string>

#include "planner/plan/plan.hpp"
#include "planner/views/graph_state.hpp"
#include "planner/views/plot_frame.hpp"
#include "platform/gfx/canvas.hpp"

namespace views {

// The printer's page while ToPrinter is set, otherwise the picture; rtl::Exception when that
// surface does not exist.
gfx::Canvas& TargetCanvas(GraphState& state);

// On the picture: a line two pixels thick.
void DrawThickLine(GraphState& state, int X1, int Y1, int X2, int Y2);

// A thin line; on the printer drawn twice, 3 printer pixels apart, for its weight.
void DrawLine(GraphState& state, int X1, int Y1, int X2, int Y2);

// Text placed at the point by state.TextFormat, over a box of the brush colour.
void DrawLabel(GraphState& state, int X, int Y, const std::string& Text);

// The series' marker centred on the point, with the current pen and brush: on the picture
// with half-size MarkerSize, on the printer with half-size round(PrintPageWidth * 0.005).
void DrawMarker(GraphState& state, int X, int Y, int Series);
void PrintMarker(GraphState& state, int X, int Y, int Series);

using LineDrawer = void (*)(GraphState&, int X1, int Y1, int X2, int Y2);
using MarkerDrawer = void (*)(GraphState&, int X, int Y, int Series);

// One series over the plotted years, with the current pen: each year's segment to the next
// year's point, then its marker.
void DrawSeries(GraphState& state, const PlotFrame& frame, const plan::Forecast& forecast,
                int Series, rtl::Int64 Scale, LineDrawer line, MarkerDrawer marker);

}  // namespace views

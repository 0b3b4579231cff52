// The small drawing helpers of the graph, which the printed graph and the printed plan share:
// lines, labels and series markers on the picture or on the printer's page.
#pragma once

#include <string>

#include "planner/views/graph_state.hpp"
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

}  // namespace views

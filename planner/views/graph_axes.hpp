// The grid and the axis labels, laid out alike on the screen and on the printed page.
#pragma once

#include "planner/views/graph_helpers.hpp"
#include "planner/views/graph_state.hpp"
#include "planner/views/plot_frame.hpp"
#include "platform/rtl/types.hpp"

namespace views {

// How far the major grid reaches beyond the plot: the horizontal lines start Left before the
// left axis and end Right after the right axis; the axes reach Axis above and below the plot.
struct GridReach {
    int Left = 0;
    int Right = 0;
    int Axis = 0;
};

// Five minor lines in each label row and each decade, with the current pen.
void DrawMinorGrid(GraphState& state, const PlotFrame& frame);

// The row lines, the borders, the zero line, both axes and the decade lines, with the current
// pen; the borders, the zero line and the axes are drawn with borderLine.
void DrawMajorGrid(GraphState& state, const PlotFrame& frame, GridReach reach,
                   LineDrawer borderLine);

// The money labels of both axes, gap away from them, and the ages below the plot, ageOffset
// below its bottom, with the current font.
void DrawAxisLabels(GraphState& state, const PlotFrame& frame, rtl::Int64 assetScale,
                    rtl::Int64 cashFlowScale, int gap, int ageOffset);

}  // namespace views

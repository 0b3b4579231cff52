// The graph page's picture: the forecast's eight series over person 1's age, drawn off screen.
#pragma once

#include <array>
#include <string>

#include "planner/plan/plan.hpp"
#include "planner/views/graph_series.hpp"
#include "planner/views/graph_state.hpp"
#include "platform/os/screen_metrics.hpp"
#include "platform/rtl/types.hpp"

namespace views {

// What the drawing reads; the graph page fills it from its own state.
struct GraphInputs {
    const plan::Plan& Plan;
    const plan::Forecast& Forecast;
    rtl::Integer GraphWidth = 0;  // the graph page's window size, which lays the graph out
    rtl::Integer GraphHeight = 0;
    rtl::Integer ImageWidth = 0;  // the image control's client size, cleared before drawing
    rtl::Integer ImageHeight = 0;
    std::array<bool, SeriesCount> SeriesChecked{};  // element s - 1 for series s
    bool InflationAdjusted = true;                  // the Dollars item's check mark
    bool GraphFontInstalled = false;
    const os::ScreenMetrics& Screen;  // the picture is screen-sized
    const std::array<std::string, SeriesCount>& SeriesNames;
};

// Replaces state.GraphBitmap with a new screen-sized picture of the graph and leaves the axis
// scales it drew with in the state; the page then shows state.GraphBitmap. Failures of the
// platform propagate; the page keeps showing its previous picture.
void DrawGraph(GraphState& state, const GraphInputs& in);

}  // namespace views

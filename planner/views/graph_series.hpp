// The eight graph series: their values, axes and colours, shared by the screen graph, the
// printed graph and the printed plan.
#pragma once

#include "planner/plan/plan.hpp"
#include "platform/gfx/color.hpp"
#include "platform/rtl/types.hpp"

namespace views {

// Series are numbered 1 to 8.
inline constexpr int SeriesCount = 8;

// Series 1 to 4 stand on the left ("Assets") axis, 5 to 8 on the right ("Annual Cash Flow").
bool OnAssetAxis(int Series);

// The series' value for one forecast year, in dollars.
rtl::Int64 SeriesValue(const plan::ForecastYear& year, int Series);

// Black for any number outside 1..8.
gfx::Color SeriesColor(int Series);

}  // namespace views

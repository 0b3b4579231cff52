// What a move of one of the result pages did to the forecast, as both pages' tables of moves
// check it: recomputed, converted one way or the other, or left as it was.
#pragma once

#include "planner/plan/plan.hpp"
#include "tests/support/headless_planner.hpp"

namespace test_support {

enum class ForecastEffect { Recomputed, Deflated, Inflated, Untouched };

// Put into year 1's net worth before the move: no conversion changes year 1, so only a
// recomputation replaces it.
inline constexpr rtl::Int64 ForecastMarker = 123456789;

// Checks the forecast the move left against the one before it (which holds the marker) with
// the effect applied; a recomputation gives what the plan gives afresh, in current-year dollars
// when that mode is shown. Recomputes the program's forecast for that.
void ExpectForecastEffect(HeadlessPlanner& program, const plan::Forecast& before,
                          ForecastEffect effect, bool currentYear);

}  // namespace test_support

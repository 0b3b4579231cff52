// The forecast in the dollars of each year (as the engine leaves it) or of the plan's first year.
#pragma once

#include "planner/plan/plan.hpp"

namespace engine {

// Each filled year's sixteen shown amounts multiplied (inflate) or divided (deflate) by the
// inflation over its distance from year 1, rounded half to even. The engine's working fields
// (payments, consumer debt, the draws) stay as they are.
void InflateForecast(const plan::Plan& plan, plan::Forecast& forecast);
void DeflateForecast(const plan::Plan& plan, plan::Forecast& forecast);

}  // namespace engine

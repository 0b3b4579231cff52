// The forecast driver: year 1 from the plan, every later year from the year before.
#pragma once

#include "planner/engine/engine_context.hpp"

namespace engine {

// Fills element 1 of the forecast and sets the working values afresh.
void ForecastFirstYear(EngineContext& context);

// Recomputes the whole forecast. A floating-point fault ends the run where it happened: the
// records filled until then keep their values, the later ones stay 0.
void Recalculate(EngineContext& context);

}  // namespace engine

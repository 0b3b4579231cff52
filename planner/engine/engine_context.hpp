// What one recalculation works on: the plan, the forecast, the engine's working values and the
// views the summary refresh shows its figures on.
#pragma once

#include "planner/engine/summary_view.hpp"
#include "planner/plan/plan.hpp"

namespace engine {

class FactorCache;

struct EngineContext {
    plan::Plan& plan;
    plan::Forecast& forecast;
    plan::EngineWorking& working;
    SummaryViews views;
    // The run's cache of factors; Recalculate provides one, other callers may leave it out.
    FactorCache* cache = nullptr;
};

}  // namespace engine

// The total expenses of a forecast year after the first.
#pragma once

#include "planner/engine/engine_context.hpp"
#include "planner/engine/factor_cache.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

using rtl::Int64;

// Year i's expenses; needs year i's debt payments, income taxes, property tax, mortgage payment
// and RentCost already set. Sets HomeFixedCost and HomeUpkeepCost.
Int64 ForecastExpenses(EngineContext& context, Int64 year);

// HomeFixedCost and HomeUpkeepCost j years after the first, scaled from the move on.
void HomeRunningCosts(const plan::Plan& plan, plan::EngineWorking& working, Int64 yearsAfterFirst);

// Replacement costs, in today's dollars, of the cars due j years after the first.
Int64 CarReplacements(const plan::Plan& plan, Int64 yearsAfterFirst);

// The inflated annual costs of the students in school j years after the first.
Int64 EducationCosts(const plan::Plan& plan, Int64 yearsAfterFirst, FactorCache* cache = nullptr);

}  // namespace engine

// The home of a forecast year after the first: value, property tax, mortgage and rent.
#pragma once

#include "planner/engine/engine_context.hpp"
#include "planner/plan/choices.hpp"
#include "planner/plan/plan.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

// Whether a home is owned now: owned and kept, or owned until a sale (to buy again or to rent).
inline bool OwnsHomeNow(const plan::Plan& plan) {
    return plan::Is(plan.HomeStatus, plan::HomeStatus::Own) ||
           plan::Is(plan.HomeStatus, plan::HomeStatus::OwnThenBuy) ||
           plan::Is(plan.HomeStatus, plan::HomeStatus::OwnThenRent);
}

// Year i >= 2 by HomeStatus; needs year i - 1 complete and its draws set.
void ProjectHome(EngineContext& context, rtl::Int64 year);

// One year of an owned home: borrowing against it, amortisation, tax and value.
void ProjectOwnedHome(EngineContext& context, rtl::Int64 year);

}  // namespace engine

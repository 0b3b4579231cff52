// How a year's cash need is met, and the consumer debt and student loans of a year.
#pragma once

#include "planner/engine/engine_context.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

// Sets the four draws of year k from its need; runs before ProjectHome(k + 1).
void FundShortfall(EngineContext& context, rtl::Int64 year);

// Year i's other debt; sets its debt payments, consumer debt and years, and the student loans.
rtl::Int64 ForecastOtherDebt(EngineContext& context, rtl::Int64 year);

}  // namespace engine

// The two starting plans and the resets of the plan and the forecast.
#pragma once

#include <array>

#include "planner/plan/plan.hpp"

namespace plan {

// The ten default rates in the order InflationRate, MortgageRate, RealEstateGrowth,
// TaxableReturn, TaxDeferredReturn, SalaryGrowth1, SalaryGrowth2, PensionCola1, PensionCola2,
// RetirementReduction; element n - 1 holds rate n.
inline constexpr std::array<Rate, 10> DefaultRates = {2.5L, 6.0L, 1.5L, 1.5L, 3.0L,
                                                      1.0L, 1.0L, 0.0L, 0.0L, 10.0L};

// The plan the program holds when it starts without a plan file.
Plan InitialPlan();

// The home status page's slots as the program starts with them, and as New and Open reset them.
HomeEditSlots StartingHomeEditSlots();

// Sets the plan to the default plan of the current year, zeroes the mortgage and student loan
// working values and resets the home status page's slots; the other working values stay.
void DefaultPlan(Plan& plan, EngineWorking& working, HomeEditSlots& slots);

// Sets every field of all 80 years to 0.
void ClearForecast(Forecast& forecast);

}  // namespace plan

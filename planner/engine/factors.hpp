// Growth, payment and retirement factors, and the minimum distribution from tax-deferred savings.
#pragma once

#include "planner/engine/factor_cache.hpp"
#include "planner/plan/plan.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

using rtl::Ext;
using rtl::Int64;

// The factors take the run's cache, when there is one, so that a run computes each only once.

// Compound inflation over n years; exactly 1 for n <= 0 or a rate of 0 or below.
Ext InflationFactor(const plan::Plan& plan, Int64 years, FactorCache* cache = nullptr);

// Level annual payment per dollar of a loan at MortgageRate; raises a non-positive
// MortgageRate in the plan to 0.0001 first.
Ext PaymentFactor(plan::Plan& plan, Int64 years, FactorCache* cache = nullptr);

// This year's payment on CurrentDebt over DebtYears; a DebtYears below 1 makes the whole debt
// this year's payment.
Int64 CurrentDebtPayment(plan::Plan& plan);

Ext InflationGrowth(const plan::Plan& plan);
Ext RealEstateGrowthFactor(const plan::Plan& plan);
Ext TaxableGrowthFactor(const plan::Plan& plan);
Ext TaxDeferredGrowthFactor(const plan::Plan& plan);

// Multipliers of a person's today's amounts in year index i.
Ext SalaryFactor(const plan::Plan& plan, Person person, Int64 year, FactorCache* cache = nullptr);
Ext PensionFactor(const plan::Plan& plan, Person person, Int64 year, FactorCache* cache = nullptr);
Ext SocialSecurityFactor(const plan::Plan& plan, Person person, Int64 year,
                         FactorCache* cache = nullptr);

inline Ext SalaryFactor1(const plan::Plan& p, Int64 i, FactorCache* cache = nullptr) {
    return SalaryFactor(p, Person::One, i, cache);
}
inline Ext SalaryFactor2(const plan::Plan& p, Int64 i, FactorCache* cache = nullptr) {
    return SalaryFactor(p, Person::Two, i, cache);
}
inline Ext PensionFactor1(const plan::Plan& p, Int64 i, FactorCache* cache = nullptr) {
    return PensionFactor(p, Person::One, i, cache);
}
inline Ext PensionFactor2(const plan::Plan& p, Int64 i, FactorCache* cache = nullptr) {
    return PensionFactor(p, Person::Two, i, cache);
}
inline Ext SocialSecurityFactor1(const plan::Plan& p, Int64 i, FactorCache* cache = nullptr) {
    return SocialSecurityFactor(p, Person::One, i, cache);
}
inline Ext SocialSecurityFactor2(const plan::Plan& p, Int64 i, FactorCache* cache = nullptr) {
    return SocialSecurityFactor(p, Person::Two, i, cache);
}

// Multiplier of the discretionary expenses j years after the first year.
Ext RetirementExpenseFactor(const plan::Plan& plan, Int64 yearsAfterFirst);

// Divisor of the required distribution at an age from 70 to 90; ERangeError outside.
Ext DistributionDivisor(Int64 age);

// Required distribution of year i in whole dollars, from the balance at the end of the year
// before (year 1 uses its own balance).
Int64 MinimumDistribution(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year);

}  // namespace engine

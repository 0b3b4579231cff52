// Growth, payment and retirement factors, and the minimum distribution from tax-deferred savings.
#pragma once

#include "planner/plan/plan.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

using rtl::Ext;
using rtl::Int64;

// Compound inflation over n years; exactly 1 for n <= 0 or a rate of 0 or below.
Ext InflationFactor(const plan::Plan& plan, Int64 years);

// Level annual payment per dollar of a loan at MortgageRate; raises a non-positive
// MortgageRate in the plan to 0.0001 first.
Ext PaymentFactor(plan::Plan& plan, Int64 years);

Ext InflationGrowth(const plan::Plan& plan);
Ext RealEstateGrowthFactor(const plan::Plan& plan);
Ext TaxableGrowthFactor(const plan::Plan& plan);
Ext TaxDeferredGrowthFactor(const plan::Plan& plan);

enum class Person { One, Two };

// Multipliers of a person's today's amounts in year index i.
Ext SalaryFactor(const plan::Plan& plan, Person person, Int64 year);
Ext PensionFactor(const plan::Plan& plan, Person person, Int64 year);
Ext SocialSecurityFactor(const plan::Plan& plan, Person person, Int64 year);

inline Ext SalaryFactor1(const plan::Plan& p, Int64 i) { return SalaryFactor(p, Person::One, i); }
inline Ext SalaryFactor2(const plan::Plan& p, Int64 i) { return SalaryFactor(p, Person::Two, i); }
inline Ext PensionFactor1(const plan::Plan& p, Int64 i) { return PensionFactor(p, Person::One, i); }
inline Ext PensionFactor2(const plan::Plan& p, Int64 i) { return PensionFactor(p, Person::Two, i); }
inline Ext SocialSecurityFactor1(const plan::Plan& p, Int64 i) {
    return SocialSecurityFactor(p, Person::One, i);
}
inline Ext SocialSecurityFactor2(const plan::Plan& p, Int64 i) {
    return SocialSecurityFactor(p, Person::Two, i);
}

// Multiplier of the discretionary expenses j years after the first year.
Ext RetirementExpenseFactor(const plan::Plan& plan, Int64 yearsAfterFirst);

// Divisor of the required distribution at an age from 70 to 90; ERangeError outside.
Ext DistributionDivisor(Int64 age);

// Required distribution of year i in whole dollars, from the balance at the end of the year
// before (year 1 uses its own balance).
Int64 MinimumDistribution(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year);

}  // namespace engine

// Growth, payment and retirement factors, and the minimum distribution.
#include "planner/engine/factors.hpp"

#include <array>

#include "planner/engine/factor_cache.hpp"
#include "platform/rtl/checked_math.hpp"
#include "platform/rtl/exceptions.hpp"
#include "platform/rtl/rounding.hpp"

namespace engine {

namespace {

// The plan values the twin functions of both persons read.
struct PersonValues {
    Int64 age;
    Int64 employmentAge;
    Int64 retirementAge;
    Int64 pensionAge;
    Int64 socialSecurityAge;
    rtl::Rate salaryGrowth;
    rtl::Rate pensionCola;
    // These pick the cache's power tables for this person's salary and pension growth, so the two
    // persons' bases do not displace each other.
    Growth salary;
    Growth cola;
};

// Any person other than One reads person 2's values.
PersonValues ValuesOf(const plan::Plan& plan, Person person) {
    if (person == Person::One) {
        return {plan.Age1,         plan.EmploymentAge1,     plan.RetirementAge1,
                plan.PensionAge1,  plan.SocialSecurityAge1, plan.SalaryGrowth1,
                plan.PensionCola1, Growth::Salary1,         Growth::Cola1};
    }
    return {plan.Age2,         plan.EmploymentAge2,     plan.RetirementAge2,
            plan.PensionAge2,  plan.SocialSecurityAge2, plan.SalaryGrowth2,
            plan.PensionCola2, Growth::Salary2,         Growth::Cola2};
}

// Today's amount carried by inflation alone from the current age to a start age.
Ext StartBase(const plan::Plan& plan, Int64 startAge, Int64 age, FactorCache* cache) {
    if (startAge == age) return 1.0L;
    // The exponent is negative when the start age has passed: employment at 25 for a person of 30
    // gives inflation to the power -5, today's amount carried back to that age.
    return CachedPower(cache, Growth::Inflation, InflationGrowth(plan), startAge - age);
}

}  // namespace

Ext InflationFactor(const plan::Plan& plan, Int64 years, FactorCache* cache) {
    // A rate of 3 over 2 years gives 1.03 squared, 1.0609.
    if (plan.InflationRate > 0 && years > 0) {
        return CachedPower(cache, Growth::Inflation, 1.0L + plan.InflationRate / 100.0L, years);
    }
    return 1.0L;
}

Int64 CurrentDebtPayment(plan::Plan& plan) {
    return rtl::RoundHalfEven(PaymentFactor(plan, plan.DebtYears) * plan.CurrentDebt);
}

Ext PaymentFactor(plan::Plan& plan, Int64 years, FactorCache* cache) {
    // The negated test also catches NaN. The rate is written back into the plan, even when years
    // is below 1, and keeps the denominator below nonzero.
    if (!(plan.MortgageRate > 0)) plan.MortgageRate = 0.0001L;
    const Ext r = plan.MortgageRate / 100.0L;
    if (years < 1) return 1.0L;
    const Ext p = CachedPower(cache, Growth::Mortgage, 1.0L + r, years);
    // This is the annuity factor r(1+r)^n / ((1+r)^n - 1): r of 0.05 over 2 years gives 0.055125 /
    // 0.1025, about 0.5378 per dollar.
    return rtl::CheckedDiv(r * p, p - 1.0L);
}

Ext InflationGrowth(const plan::Plan& plan) { return 1.0L + plan.InflationRate / 100.0L; }

Ext RealEstateGrowthFactor(const plan::Plan& plan) {
    return 1.0L + (plan.InflationRate + plan.RealEstateGrowth) / 100.0L;
}

// Each growth factor adds inflation to the rate: an inflation of 3 and a return of 4 give 1.07.
Ext TaxableGrowthFactor(const plan::Plan& plan) {
    return 1.0L + (plan.InflationRate + plan.TaxableReturn) / 100.0L;
}

Ext TaxDeferredGrowthFactor(const plan::Plan& plan) {
    return 1.0L + (plan.InflationRate + plan.TaxDeferredReturn) / 100.0L;
}

namespace {

Ext ComputeSalaryFactor(const plan::Plan& plan, Person person, Int64 year, FactorCache* cache) {
    const PersonValues v = ValuesOf(plan, person);
    const Int64 a = v.age + year - 1;
    // Year 1 is the current age; there is no salary before employment age or from retirement age
    // on.
    if (a < v.employmentAge || a >= v.retirementAge) return 0.0L;
    const Ext base = StartBase(plan, v.employmentAge, v.age, cache);
    if (a == v.employmentAge) return base;
    const Ext growth = 1.0L + (plan.InflationRate + v.salaryGrowth) / 100.0L;
    // Today's salary is carried by inflation to employment age, then grown by inflation plus
    // salary growth: age 30, employment 25, inflation 3 and growth 1 give 1.03^-5 × 1.04^5, about
    // 1.0495.
    return rtl::Checked(base * CachedPower(cache, v.salary, growth, a - v.employmentAge));
}

Ext ComputePensionFactor(const plan::Plan& plan, Person person, Int64 year, FactorCache* cache) {
    const PersonValues v = ValuesOf(plan, person);
    const Int64 a = v.age + year - 1;
    if (a < v.pensionAge) return 0.0L;
    const Ext base = StartBase(plan, v.pensionAge, v.age, cache);
    if (a == v.pensionAge) return base;
    const Ext cola = 1.0L + v.pensionCola / 100.0L;
    // After the pension age only the COLA grows the pension, and it has no end age.
    return rtl::Checked(base * CachedPower(cache, v.cola, cola, a - v.pensionAge));
}

Ext ComputeSocialSecurityFactor(const plan::Plan& plan, Person person, Int64 year,
                                FactorCache* cache) {
    const PersonValues v = ValuesOf(plan, person);
    if (v.age + year - 1 >= v.socialSecurityAge) {
        // It grows with inflation from year 1 whatever the start age; the start age decides only
        // whether it is paid.
        return CachedPower(cache, Growth::Inflation, InflationGrowth(plan), year - 1);
    }
    return 0.0L;
}

using PersonFactorFunction = Ext (*)(const plan::Plan&, Person, Int64, FactorCache*);

// A person's factor, through the run's cache when there is one.
template <PersonFactorFunction compute>
Ext PersonFactorOf(PersonFactor factor, const plan::Plan& plan, Person person, Int64 year,
                   FactorCache* cache) {
    // With a cache each factor, person and year is computed once per run, and compute gets the
    // cache so its powers are kept too.
    if (cache == nullptr) return compute(plan, person, year, nullptr);
    return cache->OfPerson(factor, person, year,
                           [&] { return compute(plan, person, year, cache); });
}

}  // namespace

Ext SalaryFactor(const plan::Plan& plan, Person person, Int64 year, FactorCache* cache) {
    return PersonFactorOf<ComputeSalaryFactor>(PersonFactor::Salary, plan, person, year, cache);
}

Ext PensionFactor(const plan::Plan& plan, Person person, Int64 year, FactorCache* cache) {
    return PersonFactorOf<ComputePensionFactor>(PersonFactor::Pension, plan, person, year, cache);
}

Ext SocialSecurityFactor(const plan::Plan& plan, Person person, Int64 year, FactorCache* cache) {
    return PersonFactorOf<ComputeSocialSecurityFactor>(PersonFactor::SocialSecurity, plan, person,
                                                       year, cache);
}

Ext RetirementExpenseFactor(const plan::Plan& plan, Int64 yearsAfterFirst) {
    const Int64 j = yearsAfterFirst;
    const Int64 d1 = Int64{plan.RetirementAge1} - plan.Age1;
    const Int64 d2 = Int64{plan.RetirementAge2} - plan.Age2;
    int retiredHalves = 0;
    // The halves count how many of the reduction's two halves apply. If one person is retired
    // already, the full reduction comes when the other retires unless the retired one has a
    // pension. When both work, each retirement adds a half, and any other ages leave the factor at
    // 1.
    if (d1 == 0 && d2 > 0) {
        // Person 1 retired already: the reduction starts when person 2 retires.
        if (j >= d2) retiredHalves = plan.Pension1 != 0 ? 1 : 2;
    } else if (d1 > 0 && d2 == 0) {
        if (j >= d1) retiredHalves = plan.Pension2 != 0 ? 1 : 2;
    } else if (d1 > 0 && d2 > 0) {
        retiredHalves = (j >= d1 ? 1 : 0) + (j >= d2 ? 1 : 0);
    }
    // A RetirementReduction of 20 gives 0.9 for one half and 0.8 for both.
    return 1.0L - retiredHalves * (plan.RetirementReduction / 200.0L);
}

Ext DistributionDivisor(Int64 age) {
    static constexpr std::array<Ext, 21> divisors = {
        26.5L, 25.6L, 24.7L, 23.8L, 22.9L, 22.0L, 21.2L, 20.3L, 19.5L, 18.7L, 17.9L,
        17.1L, 16.3L, 15.5L, 14.8L, 14.1L, 13.4L, 12.7L, 12.0L, 11.4L, 11.0L};
    if (age < 70 || age > 90) throw rtl::ERangeError();
    // Age 75 reads index 5, the divisor 22.9.
    return divisors[static_cast<std::size_t>(age - 70)];
}

Int64 MinimumDistribution(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year) {
    const Int64 a = plan.Age1 + year - 1;
    // Only person 1's age starts the distribution, at 71.
    if (a < 71) return 0;
    const Int64 balance = forecast[static_cast<int>(year == 1 ? 1 : year - 1)].TaxDeferred;
    // A balance of 229000 at age 75, divided by 22.9, gives 10000.
    return rtl::RoundHalfEven(static_cast<Ext>(balance) / DistributionDivisor(a));
}

}  // namespace engine

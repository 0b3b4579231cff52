// Payroll taxes and the yearly income taxes: a power-law fit of the federal tax in 2005 dollars.
#include "planner/engine/taxes.hpp"

#include <algorithm>

#include "planner/engine/factors.hpp"
#include "planner/engine/money_math.hpp"
#include "planner/engine/plan_lists.hpp"
#include "planner/plan/choices.hpp"
#include "platform/rtl/checked_math.hpp"
#include "platform/rtl/rounding.hpp"

namespace engine {

namespace {

using rtl::RoundHalfEven;

// The fit and every dollar threshold below are in 2005 dollars; inflation since this year brings
// them to the year taxed.
constexpr Int64 DollarYear = 2005;

// Federal tax = coefficient × income^exponent ÷ inflation^exponentMinusOne, which equals applying
// the fit to income deflated to 2005 and inflating the result back.
struct TaxFit {
    Ext coefficient;
    Ext exponent;
    Ext exponentMinusOne;  // a constant of its own, not exponent - 1
};
constexpr TaxFit SingleFit{0.01380668L, 1.23525L, 0.23525L};
constexpr TaxFit JointFit{0.00924065L, 1.25957L, 0.25957L};
constexpr Ext HighestRate = 0.35L;

Ext FederalTax(Ext taxableIncome, const TaxFit& fit, Ext inflationSince2005, FactorCache* cache) {
    const Ext inflationPower = cache != nullptr
                                   ? cache->LastPower(inflationSince2005, fit.exponentMinusOne)
                                   : rtl::Power(inflationSince2005, fit.exponentMinusOne);
    Ext fed =
        rtl::CheckedDiv(fit.coefficient * rtl::Power(taxableIncome, fit.exponent), inflationPower);
    // A zero income skips the division. Example with the single fit and inflation 1: income
    // 1,000,000 gives about 356,000, an average rate of 0.356, so the tax is capped at 350,000.
    if (taxableIncome != 0 && rtl::CheckedDiv(fed, taxableIncome) > HighestRate) {
        fed = HighestRate * taxableIncome;
    }
    return fed;
}

// Scaled salary, pension and benefits of one person, plus half the taxable balance's growth and
// half of last year's minimum distribution and tax-deferred draw.
Int64 TaxableIncome(const plan::Plan& plan, const plan::Forecast& forecast, Person person,
                    Int64 year, FactorCache* cache = nullptr) {
    const PersonAmounts own = AmountsOf(plan, person);
    const Ext ownIncome = SalaryFactor(plan, person, year, cache) * own.salary +
                          PensionFactor(plan, person, year, cache) * own.pension +
                          SocialSecurityFactor(plan, person, year, cache) * own.socialSecurity;
    // Draws set in year − 1 are taken in year, so they are taxed here.
    const Int64 distributions = Sum(MinimumDistribution(plan, forecast, year - 1),
                                    forecast[static_cast<int>(year - 1)].TaxDeferredDraw);
    return RoundHalfEven(ownIncome +
                         (TaxableGrowthFactor(plan) - 1.0L) * 0.5L *
                             forecast[static_cast<int>(year)].Taxable +
                         0.5L * distributions);
}

// A person's income without benefits, and the benefits, of year i.
struct PersonIncome {
    Int64 wages;
    // TaxableIncome less benefits; wages is salary alone, the base of the payroll taxes.
    Int64 withoutBenefits;
    Int64 benefits;
};

PersonIncome IncomeOf(const plan::Plan& plan, const plan::Forecast& forecast, Person person,
                      Int64 year, FactorCache* cache) {
    const PersonAmounts own = AmountsOf(plan, person);
    const Ext benefits = SocialSecurityFactor(plan, person, year, cache) * own.socialSecurity;
    return {RoundHalfEven(SalaryFactor(plan, person, year, cache) * own.salary),
            RoundHalfEven(TaxableIncome(plan, forecast, person, year, cache) - benefits),
            RoundHalfEven(benefits)};
}

Ext NonNegative(Ext x) { return x < 0 ? 0.0L : x; }

// Today's ratio of state to federal tax carries the state tax into the forecast; without a
// federal tax there is no state tax either.
Ext StateRatio(Int64 stateTax, Int64 federalTax) {
    if (federalTax <= 0) return 1.0L;
    // Example: state 2,000 and federal 8,000 give 1.25, so the forecast state-plus-federal tax is
    // 1.25 times the federal.
    return 1.0L + static_cast<Ext>(stateTax) / static_cast<Ext>(federalTax);
}

}  // namespace

// Below the wage base of 90,000 inflated to the plan's calendar year, 6.2 % of salary; at or above
// it, the 5,580 cap (6.2 % of 90,000) inflated alike. The base uses only CalendarYear, so it is
// the same in every forecast year.
Int64 SocialSecurityTax(const plan::Plan& plan, Int64 salary, FactorCache* cache) {
    const Ext g = InflationFactor(plan, plan.CalendarYear - DollarYear, cache);
    if (salary < 90000.0L * g) return RoundHalfEven(salary * 0.062L);
    return RoundHalfEven(5580.0L * g);
}

// Medicare has no wage base: 1.45 % of any salary.
Int64 MedicareTax(Int64 salary) { return RoundHalfEven(salary * 0.0145L); }

// Both wrappers run without a cache.
Int64 TaxableIncome1(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year) {
    return TaxableIncome(plan, forecast, Person::One, year);
}

Int64 TaxableIncome2(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year) {
    return TaxableIncome(plan, forecast, Person::Two, year);
}

Int64 TaxableSocialSecurity(const plan::Plan& plan, Int64 otherIncome, Int64 benefits, Ext factor) {
    const Ext base =
        plan::Is(plan.FilingStatus, plan::FilingStatus::MarriedJointly) ? 32000.0L : 25000.0L;
    // Half of (other income + half the benefits − base), capped at 85 % of benefits. Example,
    // single, factor 1: other 30,000 and benefits 20,000 give 15,000 + 5,000 − 12,500 = 7,500,
    // below the cap of 17,000.
    const Int64 x = RoundHalfEven(otherIncome / 2.0L + benefits / 4.0L - base * factor / 2.0L);
    if (x < 0) return 0;
    return std::min(x, RoundHalfEven(benefits * 0.85L));
}

Int64 ForecastIncomeTaxes(const plan::Plan& plan, const plan::Forecast& forecast, Int64 year,
                          FactorCache* cache) {
    const plan::ForecastYear& y = forecast[static_cast<int>(year)];
    // Benefits count only through TaxableSocialSecurity, so they are taken off here first.
    const PersonIncome p1 = IncomeOf(plan, forecast, Person::One, year, cache);
    const PersonIncome p2 = IncomeOf(plan, forecast, Person::Two, year, cache);
    // Inflation from 2005 to this forecast year's calendar year, CalendarYear + year − 1.
    const Ext fy = InflationFactor(plan, year - 1 + plan.CalendarYear - DollarYear, cache);
    // Mortgage interest on the year's balance plus property tax, the itemized amount that replaces
    // the standard deduction when larger.
    const Ext deduction =
        NonNegative(y.Mortgage * plan.MortgageRate / 100.0L + static_cast<Ext>(y.PropertyTax));
    const Ext stateRatio1 = StateRatio(plan.StateTax1, plan.FederalTax1);
    const Ext stateRatio2 = StateRatio(plan.StateTax2, plan.FederalTax2);

    switch (plan::As<plan::FilingStatus>(plan.FilingStatus)) {
        case plan::FilingStatus::OneSingle: {
            const Int64 agi = Sum(p1.withoutBenefits,
                                  TaxableSocialSecurity(plan, p1.withoutBenefits, p1.benefits, fy));
            // The larger of itemized and the 5,900 standard deduction, then a 3,100 exemption,
            // both in 2005 dollars.
            const Ext t = NonNegative(agi - std::max(deduction, 5900.0L * fy) - 3100.0L * fy);
            const Ext fed = FederalTax(t, SingleFit, fy, cache);
            return Sum(SocialSecurityTax(plan, p1.wages, cache), RoundHalfEven(stateRatio1 * fed),
                       MedicareTax(p1.wages));
        }
        // Joint filing uses the joint fit, doubled thresholds and person 1's state ratio, but
        // payroll taxes on both wages.
        case plan::FilingStatus::MarriedJointly: {
            // Both benefits follow person 1's factor.
            const Int64 benefits =
                RoundHalfEven(SocialSecurityFactor1(plan, year, cache) *
                              static_cast<Ext>(Sum(plan.SocialSecurity1, plan.SocialSecurity2)));
            const Int64 other = Sum(p1.withoutBenefits, p2.withoutBenefits);
            const Int64 agi = Sum(other, TaxableSocialSecurity(plan, other, benefits, fy));
            const Ext t = NonNegative(agi - std::max(deduction, 11800.0L * fy) - 6200.0L * fy);
            const Ext fed = FederalTax(t, JointFit, fy, cache);
            return Sum(SocialSecurityTax(plan, p1.wages, cache), RoundHalfEven(stateRatio1 * fed),
                       MedicareTax(p1.wages), SocialSecurityTax(plan, p2.wages, cache),
                       MedicareTax(p2.wages));
        }
        // Any other status: each person files alone on the single fit with their own state ratio,
        // and the total is rounded once at the end rather than per part.
        default: {
            const Int64 agi1 =
                Sum(p1.withoutBenefits,
                    TaxableSocialSecurity(plan, p1.withoutBenefits, p1.benefits, fy));
            const Int64 agi2 =
                Sum(p2.withoutBenefits,
                    TaxableSocialSecurity(plan, p2.withoutBenefits, p2.benefits, fy));
            const Ext standard = 5900.0L * fy;
            Ext deduction1 = standard;
            Ext deduction2 = standard;
            // Only one person takes the itemized amount; the other keeps the standard.
            if (deduction > standard) {
                // The itemized deduction goes to the larger income, person 1 on a tie.
                if (agi1 >= agi2) {
                    deduction1 = deduction;
                } else {
                    deduction2 = deduction;
                }
            }
            const Ext fed1 =
                FederalTax(NonNegative(agi1 - deduction1 - 3100.0L * fy), SingleFit, fy, cache);
            const Ext fed2 =
                FederalTax(NonNegative(agi2 - deduction2 - 3100.0L * fy), SingleFit, fy, cache);
            return RoundHalfEven(SocialSecurityTax(plan, p1.wages, cache) + stateRatio1 * fed1 +
                                 MedicareTax(p1.wages) + SocialSecurityTax(plan, p2.wages, cache) +
                                 stateRatio2 * fed2 + MedicareTax(p2.wages));
        }
    }
}

}  // namespace engine

// Payroll taxes, taxable benefits and the income taxes of a forecast year under each status.
#include "planner/engine/taxes.hpp"

#include <gtest/gtest.h>

namespace {

using plan::Plan;

Plan CalendarYear2007() {
    Plan p;
    p.CalendarYear = 2007;  // two years of inflation since the 2005 dollar amounts
    p.InflationRate = 2.5L;
    p.TaxableReturn = 1.5L;
    p.MortgageRate = 6.0L;
    p.SalaryGrowth1 = 1.0L;
    p.SalaryGrowth2 = 1.0L;
    return p;
}

TEST(SocialSecurityTax, WageBaseFollowsCalendarYear) {
    const Plan p = CalendarYear2007();  // base 90000 x 1.050625 = 94556.25
    const std::pair<rtl::Int64, rtl::Int64> cases[] = {
        {50000, 3100}, {94556, 5862}, {94557, 5862}, {200000, 5862}, {0, 0}};
    for (const auto& [salary, expected] : cases) {
        EXPECT_EQ(engine::SocialSecurityTax(p, salary), expected) << "salary " << salary;
    }
    Plan noInflation = p;
    noInflation.InflationRate = -1.0L;
    EXPECT_EQ(engine::SocialSecurityTax(noInflation, 90000), 5580);
    EXPECT_EQ(engine::SocialSecurityTax(noInflation, 89999), 5580);  // 5579.938
}

TEST(MedicareTax, RoundsHalfToEven) {
    // 1000 x 0.0145 is exactly 14.5 in extended precision.
    const std::pair<rtl::Int64, rtl::Int64> cases[] = {{10000, 145}, {1000, 14}, {3000, 44}};
    for (const auto& [salary, expected] : cases) {
        EXPECT_EQ(engine::MedicareTax(salary), expected) << "salary " << salary;
    }
}

TEST(TaxableSocialSecurity, HeldBetweenZeroAndEightyFivePercent) {
    struct Case {
        int filingStatus;
        rtl::Int64 other, benefits, expected;
    };
    const Case cases[] = {
        {1, 30000, 0, 0},          // no benefits
        {1, 30000, 20000, 7500},   // 15000 + 5000 - 12500
        {1, 10000, 8000, 0},       // below the base
        {1, 90000, 20000, 17000},  // 85 % of the benefits
        // 13500 - 1000 - 12500 = 0 is not below 0: 85 % of benefits only a plan file can hold
        {1, 27000, -4000, -3400},
        {2, 30000, 20000, 4000},   // the joint base of 32000
        {3, 30000, 20000, 7500},
    };
    for (const Case& c : cases) {
        Plan p;
        p.FilingStatus = c.filingStatus;
        EXPECT_EQ(engine::TaxableSocialSecurity(p, c.other, c.benefits, 1.0L), c.expected)
            << "status " << c.filingStatus << " other " << c.other << " benefits " << c.benefits;
    }
}

// Year 3 of a household; year 2 drew 2000 from tax-deferred savings.
struct TaxYear {
    Plan plan;
    plan::Forecast forecast;
};

TaxYear Working() {
    TaxYear t{CalendarYear2007(), {}};
    Plan& p = t.plan;
    p.Age1 = 45;
    p.EmploymentAge1 = 45;
    p.RetirementAge1 = 65;
    p.Salary1 = 60000;
    p.SocialSecurityAge1 = 67;
    p.SocialSecurity1 = 20000;
    p.Age2 = 43;
    p.EmploymentAge2 = 43;
    p.RetirementAge2 = 65;
    p.Salary2 = 30000;
    p.SocialSecurityAge2 = 67;
    p.SocialSecurity2 = 15000;
    p.FederalTax1 = 8000;
    p.StateTax1 = 2000;
    p.FederalTax2 = 3000;
    p.StateTax2 = 600;
    t.forecast[2].TaxDeferredDraw = 2000;
    t.forecast[3].Taxable = 50000;
    t.forecast[3].Mortgage = 150000;
    t.forecast[3].PropertyTax = 3000;
    return t;
}

TaxYear Retired() {
    TaxYear t{CalendarYear2007(), {}};
    Plan& p = t.plan;
    p.Age1 = 68;
    p.PensionAge1 = 65;
    p.Pension1 = 18000;
    p.PensionCola1 = 1.0L;
    p.SocialSecurityAge1 = 62;
    p.SocialSecurity1 = 22000;
    p.Age2 = 66;
    p.PensionAge2 = 70;
    p.SocialSecurityAge2 = 66;
    p.SocialSecurity2 = 12000;
    p.FederalTax1 = 2500;
    p.StateTax1 = 500;
    p.StateTax2 = 400;  // no federal tax: no state tax in the forecast
    t.forecast[2].TaxDeferredDraw = 6000;
    t.forecast[3].Taxable = 300000;
    t.forecast[3].PropertyTax = 4000;
    return t;
}

// Equal salaries and nothing else, without inflation (Fy = 1): both AGIs are 60000. The
// itemized deduction 100000 x 6 % + 4000 = 10000 is above the standard 5900 and goes to person 1
// on the tie: T1 = 60000 - 10000 - 3100 = 46900, T2 = 60000 - 5900 - 3100 = 51000, and with
// Fed = 0.01380668 x T^1.23525, Fed1 = 8131.216 and Fed2 = 9018.106. With the payroll taxes
// 2 x (3720 + 870) and the state ratios 1.5 and 1, the total is R(9180 + 1.5 x 8131.216 +
// 9018.106) = R(30394.930) = 30395; the deduction given to person 2 would make it 30838.
TaxYear EqualIncomes() {
    TaxYear t{CalendarYear2007(), {}};
    Plan& p = t.plan;
    p.InflationRate = 0;
    p.SalaryGrowth1 = 0;
    p.SalaryGrowth2 = 0;
    p.Age1 = 50;
    p.EmploymentAge1 = 50;
    p.RetirementAge1 = 65;
    p.Salary1 = 60000;
    p.Age2 = 48;
    p.EmploymentAge2 = 48;
    p.RetirementAge2 = 65;
    p.Salary2 = 60000;
    p.FederalTax1 = 4000;
    p.StateTax1 = 2000;
    p.FederalTax2 = 4000;
    t.forecast[3].Mortgage = 100000;
    t.forecast[3].PropertyTax = 4000;
    return t;
}

// Only person 2's side applies in year 3 (person 1 is 52 and earns, draws a pension and
// Social Security only from 55, 60 and 67), without inflation (Fy = G = 1) and without
// investments. Person 2, 64: wages 40000, benefits 12000, so I2 = 52000 - 12000 = 40000; the
// payroll taxes are 40000 x 0.062 = 2480 and 40000 x 0.0145 = 580. The itemized deduction is
// 150000 x 6 % + 3000 = 12000; the state ratios are 1.25 for person 1 and 1.3 for person 2.
// - Status 1 taxes person 1 alone, who has nothing: 0.
// - Status 2: both benefits follow person 1's factor, 0, so none is taxable; T = 40000 - 12000
//   - 6200 = 21800, Fed = 0.00924065 x 21800^1.25957 = 2693.346; person 1's ratio:
//   R(1.25 x 2693.346) = 3367, plus person 2's payroll taxes: 6427.
// - Statuses 3 and 4: taxable benefits min(R(20000 + 3000 - 12500), R(0.85 x 12000)) = 10200,
//   AGI2 = 50200, which is larger, so the itemized deduction is person 2's: T2 = 50200 - 12000 -
//   3100 = 35100, Fed2 = 0.01380668 x 35100^1.23525 = 5684.338; person 1's T is 0. Total
//   R(2480 + 580 + 1.3 x 5684.338) = R(10449.639) = 10450.
TaxYear PersonTwoOnly() {
    TaxYear t{CalendarYear2007(), {}};
    Plan& p = t.plan;
    p.InflationRate = 0;
    p.Age1 = 50;
    p.EmploymentAge1 = 55;
    p.RetirementAge1 = 65;
    p.Salary1 = 70000;
    p.SalaryGrowth1 = 5.0L;
    p.PensionAge1 = 60;
    p.Pension1 = 5000;
    p.SocialSecurityAge1 = 67;
    p.SocialSecurity1 = 18000;
    p.Age2 = 62;
    p.EmploymentAge2 = 62;
    p.RetirementAge2 = 66;
    p.Salary2 = 40000;
    p.SalaryGrowth2 = 0;
    p.SocialSecurityAge2 = 62;
    p.SocialSecurity2 = 12000;
    p.FederalTax1 = 4000;
    p.StateTax1 = 1000;
    p.FederalTax2 = 2000;
    p.StateTax2 = 600;
    t.forecast[3].Mortgage = 150000;
    t.forecast[3].PropertyTax = 3000;
    return t;
}

TEST(ForecastIncomeTaxes, ByFilingStatus) {
    struct Case {
        const char* household;
        TaxYear (*make)();
        int filingStatus;
        rtl::Int64 expected;
    };
    // Worked through the steps with an independent 80-bit model of the arithmetic; the equal
    // incomes and person 2 alone by hand, as shown above.
    const Case cases[] = {
        {"working", Working, 1, 15891},
        {"working", Working, 2, 24395},
        {"working", Working, 3, 22560},
        {"working", Working, 4, 22560},
        {"working", Working, 0, 22560},
        {"working", Working, 7, 22560},
        {"retired", Retired, 1, 3721},
        {"retired", Retired, 2, 3697},
        {"retired", Retired, 3, 3721},
        {"equal incomes", EqualIncomes, 3, 30395},
        {"equal incomes", EqualIncomes, 4, 30395},
        {"person 2 only", PersonTwoOnly, 1, 0},
        {"person 2 only", PersonTwoOnly, 2, 6427},
        {"person 2 only", PersonTwoOnly, 3, 10450},
        {"person 2 only", PersonTwoOnly, 4, 10450},
    };
    for (const Case& c : cases) {
        TaxYear t = c.make();
        t.plan.FilingStatus = c.filingStatus;
        EXPECT_EQ(engine::ForecastIncomeTaxes(t.plan, t.forecast, 3), c.expected)
            << c.household << ", status " << c.filingStatus;
    }
}

TEST(ForecastIncomeTaxes, FederalTaxCappedAtHighestRate) {
    TaxYear t = Working();
    t.plan.FilingStatus = 1;
    t.plan.Salary1 = 5000000;
    EXPECT_EQ(engine::ForecastIncomeTaxes(t.plan, t.forecast, 3), 2420959);
}

TEST(ForecastIncomeTaxes, ItemizedDeductionGoesToLargerIncome) {
    // Swapping the persons' incomes moves the mortgage deduction with the larger one, so the
    // household's tax stays the same when the state ratios are equal.
    TaxYear t = Working();
    t.plan.FilingStatus = 3;
    t.plan.StateTax2 = 750;  // ratio 1.25 like person 1's
    const rtl::Int64 before = engine::ForecastIncomeTaxes(t.plan, t.forecast, 3);
    std::swap(t.plan.Salary1, t.plan.Salary2);
    std::swap(t.plan.Age1, t.plan.Age2);
    std::swap(t.plan.EmploymentAge1, t.plan.EmploymentAge2);
    EXPECT_EQ(engine::ForecastIncomeTaxes(t.plan, t.forecast, 3), before);
    // A deduction no larger than the standard one changes nothing.
    t.forecast[3].Mortgage = 0;
    t.forecast[3].PropertyTax = 0;
    const rtl::Int64 standard = engine::ForecastIncomeTaxes(t.plan, t.forecast, 3);
    t.forecast[3].PropertyTax = 6000;  // below 5900 x 1.025^4
    EXPECT_EQ(engine::ForecastIncomeTaxes(t.plan, t.forecast, 3), standard);
}

}  // namespace

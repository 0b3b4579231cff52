// The forecast driver: how many years a run fills, year 1 from the plan, faults, repeat runs.
#include "planner/engine/driver.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "planner/engine/factors.hpp"
#include "planner/plan/choices.hpp"
#include "planner/plan/default_plan.hpp"
#include "platform/rtl/exceptions.hpp"
#include "platform/rtl/rounding.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace {

using engine_test::EngineFixture;

// Person 1 earns from the current age to 65 and draws Social Security from 67; renting.
void Household(plan::Plan& p) {
    p = plan::InitialPlan();
    p.EmploymentAge1 = p.Age1;
    p.RetirementAge1 = 65;
    p.Salary1 = 50000;
    p.TaxDeferredContribution1 = 3000;
    p.SocialSecurityAge1 = 67;
    p.SocialSecurity1 = 15000;
    p.TaxableBalance = 20000;
    p.TaxDeferredBalance = 40000;
    p.FederalTax1 = 4000;
    p.AnnualRent = 12000;
    p.FoodTotal = 8000;
}

bool Filled(const plan::ForecastYear& y) { return y.Income != 0 && y.Expenses != 0; }

TEST(Recalculate, FillsTheYearsUntilPersonOneIs90) {
    for (const int age : {15, 30, 89, 90}) {
        EngineFixture f;
        Household(f.plan);
        f.plan.Age1 = age;
        f.plan.EmploymentAge1 = age;
        engine::Recalculate(f.context);
        const int last = 91 - age;
        for (int i = 1; i <= plan::Forecast::Size; ++i) {
            if (i <= last) {
                EXPECT_TRUE(Filled(f.forecast[i])) << "age " << age << ", year " << i;
            } else {
                EXPECT_EQ(f.forecast[i], plan::ForecastYear{}) << "age " << age << ", year " << i;
            }
        }
        // The need of the last year is never funded.
        const plan::ForecastYear& end = f.forecast[last];
        EXPECT_EQ(end.TaxableDraw, 0);
        EXPECT_EQ(end.UnfundedShortfall, 0);
        EXPECT_FALSE(f.working.TaxDeferredExhausted);
    }
}

TEST(Recalculate, SecondRunGivesTheSameResult) {
    EngineFixture f;
    Household(f.plan);
    f.plan.MortgageRate = 0;  // raised to 0.0001 by the first run
    f.plan.HomeStatus = plan::Code(plan::HomeStatus::Own);
    f.plan.HomeValue = 250000;
    f.plan.MortgageBalance = 150000;
    f.plan.MortgageYears = 25;
    engine::Recalculate(f.context);
    const plan::Plan plan = f.plan;
    const plan::Forecast forecast = f.forecast;
    EXPECT_EQ(f.plan.MortgageRate, 0.0001L);
    engine::Recalculate(f.context);
    EXPECT_EQ(f.plan, plan);
    EXPECT_EQ(f.forecast, forecast);
}

// A home of 100000 owned free of debt, food of 30000, a one-time event of 25000 in year 2, no
// rates (the mortgage rate becomes 0.0001 %) and nothing else:
//   year 1  the need of 30000 is borrowed against the home (equity 75000)
//   year 2  the loan of 30000 over 10 years pays R(PaymentFactor(10) x 30000) = 3000 and no
//           interest worth a dollar, leaving 27000; the need is 3000 + 30000 + 25000 = 58000
//   kept    the equity above a 75 % loan, 75000 - 27000 = 48000, leaves 10000 unfunded
//   sold    at the start of year 3: the need less the proceeds R(100000 x 0.94 - 27000) = 67000
//           is -9000, which the taxable balance of year 3 takes in; no draw, no debt.
// The run that sells follows the run that keeps the home, on the same forecast.
TEST(Recalculate, ARunKeepsNothingOfTheRunBefore) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    p = plan::InitialPlan();
    p.Age1 = 40;
    p.InflationRate = p.MortgageRate = p.RealEstateGrowth = p.TaxableReturn = 0;
    p.HomeStatus = plan::Code(plan::HomeStatus::Own);
    p.HomeValue = 100000;
    p.FoodTotal = 30000;
    p.EventYear1 = p.CalendarYear + 1;
    p.EventCost1 = 25000;
    engine::Recalculate(f.context);
    ASSERT_EQ(f.forecast[2].Expenses, 58000);
    ASSERT_EQ(f.forecast[2].HomeEquityDraw, 48000);
    ASSERT_EQ(f.forecast[2].UnfundedShortfall, 10000);

    p.HomeStatus = plan::Code(plan::HomeStatus::OwnThenRent);
    p.YearsToMove = 2;
    engine::Recalculate(f.context);
    const plan::ForecastYear& sale = f.forecast[2];
    EXPECT_EQ(sale.Expenses, 58000);
    EXPECT_EQ(sale.TaxableDraw, -9000);
    EXPECT_EQ(sale.HomeEquityDraw, 0);
    EXPECT_EQ(sale.UnfundedShortfall, 0);
    EXPECT_EQ(f.forecast[3].Taxable, 9000);
    EXPECT_EQ(f.forecast[3].OtherDebt, 0);
    EXPECT_EQ(f.forecast[3].NetWorth, 9000);
}

TEST(Recalculate, StartsCleanAfterARunThatLeftTheExhaustedFlag) {
    EngineFixture clean;
    Household(clean.plan);
    engine::Recalculate(clean.context);
    EngineFixture f;
    Household(f.plan);
    f.working.TaxDeferredExhausted = true;
    engine::Recalculate(f.context);
    EXPECT_EQ(f.forecast, clean.forecast);
    EXPECT_GT(f.forecast[2].TaxDeferred, 0);
}

TEST(Recalculate, ExhaustedSavingsHoldNoBalanceButTheirDrawIsIncome) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    Household(p);
    p.Age1 = 65;
    p.EmploymentAge1 = 0;
    p.RetirementAge1 = 0;
    p.SocialSecurity1 = 0;
    p.TaxableBalance = 0;
    p.TaxDeferredBalance = 30000;
    p.FoodTotal = 50000;
    engine::Recalculate(f.context);
    EXPECT_EQ(f.forecast[1].TaxDeferredDraw, 30000);
    EXPECT_EQ(f.forecast[2].Distribution, 30000);
    EXPECT_EQ(f.forecast[2].Income, 30000);
    for (int i = 2; i <= 26; ++i) EXPECT_EQ(f.forecast[i].TaxDeferred, 0) << "year " << i;
    EXPECT_FALSE(f.working.TaxDeferredExhausted);
}

// What year i added to the tax-deferred balance beyond its growth and distribution.
rtl::Int64 Contribution(const EngineFixture& f, int i) {
    const engine::Ext grown =
        engine::TaxDeferredGrowthFactor(f.plan) * f.forecast[i - 1].TaxDeferred;
    return f.forecast[i].TaxDeferred - rtl::RoundHalfEven(grown) + f.forecast[i].Distribution;
}

TEST(Recalculate, ContributionsFollowLastYearsSalaryWhileBelowRetirementAge) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    Household(p);
    p.Age1 = 60;
    p.EmploymentAge1 = 60;
    p.RetirementAge1 = 62;
    p.TaxDeferredBalance = 0;
    p.TaxableBalance = 2000000;  // no draws from the savings
    engine::Recalculate(f.context);
    EXPECT_EQ(Contribution(f, 2), 3000) << "from year 1's salary factor";
    EXPECT_EQ(Contribution(f, 3), 0) << "person 1 is 62 in year 3";
}

// Person 2 works from 30 until 65 on a salary that grows by the inflation 2.5 and the growth 1.0,
// so the contribution of 1000 in year i follows the factor of year i - 1, 1.035^(i - 2):
// R(1000 x 1.035^n) for n = 0 to 33, the last in year 35, when person 2 is 64. Person 1, 40,
// plays no part.
TEST(Recalculate, PersonTwoContributesByOwnAge) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    Household(p);
    p.Age1 = 40;
    p.TaxDeferredContribution1 = 0;
    p.TaxableBalance = 2000000;
    p.Age2 = 30;
    p.EmploymentAge2 = 30;
    p.RetirementAge2 = 65;
    p.Salary2 = 20000;
    p.TaxDeferredContribution2 = 1000;
    engine::Recalculate(f.context);
    const rtl::Int64 expected[] = {1000, 1035, 1071, 1109, 1148, 1188, 1229, 1272, 1317,
                                   1363, 1411, 1460, 1511, 1564, 1619, 1675, 1734, 1795,
                                   1857, 1923, 1990, 2059, 2132, 2206, 2283, 2363, 2446,
                                   2532, 2620, 2712, 2807, 2905, 3007, 3112};
    for (int i = 2; i <= 35; ++i) EXPECT_EQ(Contribution(f, i), expected[i - 2]) << "year " << i;
    EXPECT_EQ(Contribution(f, 36), 0) << "person 2 is 65 in year 36";
}

// Without inflation, growth or returns every factor is 0 or 1, so each year shows whose ages
// have come. Person 1, 50: salary 40000 to 52, pension 10000 from 55, benefits 15000 from 56,
// contributions 4000. Person 2, 44: salary 30000 from 45 to 48, pension 7000 from 46, benefits
// 9000 from 47, contributions 2000. In years 3 to 5 only person 2's side applies.
TEST(Recalculate, IncomesAndContributionsFollowEachPersonsOwnAges) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    Household(p);
    p.InflationRate = 0;
    p.SalaryGrowth1 = p.SalaryGrowth2 = 0;
    p.TaxableReturn = p.TaxDeferredReturn = 0;
    p.TaxableBalance = 2000000;  // no draws from the savings
    p.TaxDeferredBalance = 10000;
    p.Age1 = 50;
    p.EmploymentAge1 = 50;
    p.RetirementAge1 = 52;
    p.Salary1 = 40000;
    p.TaxDeferredContribution1 = 4000;
    p.PensionAge1 = 55;
    p.Pension1 = 10000;
    p.SocialSecurityAge1 = 56;
    p.SocialSecurity1 = 15000;
    p.Age2 = 44;
    p.EmploymentAge2 = 45;
    p.RetirementAge2 = 48;
    p.Salary2 = 30000;
    p.TaxDeferredContribution2 = 2000;
    p.PensionAge2 = 46;
    p.Pension2 = 7000;
    p.SocialSecurityAge2 = 47;
    p.SocialSecurity2 = 9000;
    struct Year {
        int i;  // person 1 is 49 + i, person 2 43 + i
        rtl::Int64 salaries, pensions, socialSecurity, taxDeferred;
    };
    // A contribution of year i follows the salary of year i - 1 while the person's age in year i
    // is below the retirement age: person 1 adds 4000 in year 2 only (51), person 2 adds 2000 in
    // years 3 and 4 (46, 47), nothing in year 2 (no salary at 44) or year 5 (48).
    const Year years[] = {
        {1, 40000, 0, 0, 10000},
        {2, 40000 + 30000, 0, 0, 14000},
        {3, 30000, 7000, 0, 16000},
        {4, 30000, 7000, 9000, 18000},
        {5, 0, 7000, 9000, 18000},
        {6, 0, 7000 + 10000, 9000, 18000},
        {7, 0, 7000 + 10000, 9000 + 15000, 18000},
    };
    engine::Recalculate(f.context);
    for (const Year& year : years) {
        SCOPED_TRACE("year " + std::to_string(year.i));
        const plan::ForecastYear& y = f.forecast[year.i];
        EXPECT_EQ(y.Salaries, year.salaries);
        EXPECT_EQ(y.Pensions, year.pensions);
        EXPECT_EQ(y.SocialSecurity, year.socialSecurity);
        EXPECT_EQ(y.TaxDeferred, year.taxDeferred);
        EXPECT_EQ(y.Distribution, 0);
    }
}

TEST(ForecastFirstYear, DistributionFromTheBalanceItself) {
    struct Case {
        int age;
        rtl::Int64 year1;
    };
    for (const auto& [age, year1] : {Case{70, 0}, Case{75, 4545}}) {
        EngineFixture f;
        Household(f.plan);
        f.plan.Age1 = age;
        f.plan.EmploymentAge1 = 0;
        f.plan.RetirementAge1 = 0;
        f.plan.TaxDeferredBalance = 100000;
        f.plan.TaxableBalance = 1000000;
        engine::Recalculate(f.context);
        EXPECT_EQ(f.forecast[1].TaxDeferred, 100000);
        EXPECT_EQ(f.forecast[1].Distribution, year1) << "age " << age;
        if (age == 70) {
            EXPECT_EQ(f.forecast[2].Distribution, 3906) << "100000 / 25.6";
        }
    }
}

TEST(ForecastFirstYear, DebtsRentAndCarsWithoutFactors) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    Household(p);
    p.MortgageRate = 6.0L;
    p.CurrentDebt = 5000;
    p.DebtYears = 0;
    p.StudentEndYear2 = p.CalendarYear;  // no years to pay: the whole debt now
    p.StudentDebt2 = 8000;
    p.HomeStatus = plan::Code(plan::HomeStatus::RentThenBuy);
    p.CarCost1 = 20000;  // due now although never had
    p.CarCost2 = 15000;  // no years had: not a car
    p.CarCost3 = 9000;
    p.CarYearsHad3 = 5;
    engine::Recalculate(f.context);
    const plan::ForecastYear& y = f.forecast[1];
    EXPECT_EQ(y.OtherDebt, 13000);
    EXPECT_EQ(y.DebtPayments, 8000 + 5000) << "the whole debt with 0 years left";
    EXPECT_EQ(f.plan.DebtPayment, 5000) << "as the summary shows it";
    EXPECT_EQ(y.Property, 0);
    EXPECT_EQ(y.Expenses, y.DebtPayments + y.IncomeTaxes + 12000 + 20000 + 9000 + 8000);
    // Five years at 6 %: R(5000 x 0.06 x 1.06^5 / (1.06^5 - 1)) = R(5000 x 0.2373964) = 1187.
    p.DebtYears = 5;
    engine::Recalculate(f.context);
    EXPECT_EQ(f.forecast[1].DebtPayments, 8000 + 1187);
    // One year left: the whole debt with a year's interest, 5000 x 1.06.
    p.DebtYears = 1;
    engine::Recalculate(f.context);
    EXPECT_EQ(f.forecast[1].DebtPayments, 8000 + 5300);
}

// A debt of 5000 with no years left, taxable savings of 20000, food of 3000, no rates of
// inflation or return. Year 1 pays the whole debt: expenses 5000 + 3000 = 8000, no income,
// worth 20000 - 5000 = 15000; the need of 8000 is drawn from the taxable savings. Year 2 clears
// the debt without a payment and is worth 20000 - 8000 = 12000, as the money allows.
TEST(Recalculate, ADebtWithNoYearsLeftIsPaidWholeInYearOne) {
    for (const int years : {0, -2}) {
        SCOPED_TRACE("years left " + std::to_string(years));
        EngineFixture f;
        plan::Plan& p = f.plan;
        p = plan::InitialPlan();
        p.Age1 = 40;
        p.InflationRate = p.TaxableReturn = 0;
        p.TaxableBalance = 20000;
        p.CurrentDebt = 5000;
        p.DebtYears = years;
        p.FoodTotal = 3000;
        engine::Recalculate(f.context);
        const plan::ForecastYear& first = f.forecast[1];
        EXPECT_EQ(first.DebtPayments, 5000);
        EXPECT_EQ(first.Expenses, 8000);
        EXPECT_EQ(first.NetWorth, 15000);
        EXPECT_EQ(first.TaxableDraw, 8000);
        const plan::ForecastYear& second = f.forecast[2];
        EXPECT_EQ(second.DebtPayments, 0);
        EXPECT_EQ(second.OtherDebt, 0);
        EXPECT_EQ(second.Taxable, 12000);
        EXPECT_EQ(second.NetWorth, 12000);
    }
}

TEST(ForecastFirstYear, OnlyTheStudentFinishingInThePlansYearOwesInYearOne) {
    // A plan of 2031, so the built-in plan's 2005 is just another year. Each student owes its own
    // debt with no years to pay, so year 1 pays the whole debt of the one that finishes now.
    using IntegerField = rtl::Integer plan::Plan::*;
    using MoneyField = rtl::Money plan::Plan::*;
    struct StudentFields {
        IntegerField startYear, endYear;
        MoneyField debt;
    };
    const StudentFields students[] = {
        {&plan::Plan::StudentStartYear1, &plan::Plan::StudentEndYear1, &plan::Plan::StudentDebt1},
        {&plan::Plan::StudentStartYear2, &plan::Plan::StudentEndYear2, &plan::Plan::StudentDebt2},
        {&plan::Plan::StudentStartYear3, &plan::Plan::StudentEndYear3, &plan::Plan::StudentDebt3}};
    const rtl::Money debts[] = {6000, 7000, 9000};
    struct Case {
        std::array<int, 3> endYears;
        rtl::Money owed;
    };
    const Case cases[] = {
        {{2031, 2005, 2032}, 6000}, {{2032, 2031, 2005}, 7000}, {{2005, 2032, 2031}, 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("owed " + std::to_string(c.owed));
        EngineFixture f;
        plan::Plan& p = f.plan;
        Household(p);
        p.CalendarYear = 2031;
        p.CurrentDebt = 0;
        for (std::size_t n = 0; n < 3; ++n) {
            p.*students[n].startYear = 2001;
            p.*students[n].endYear = c.endYears[n];
            p.*students[n].debt = debts[n];
        }
        engine::Recalculate(f.context);
        EXPECT_EQ(f.forecast[1].OtherDebt, c.owed);
        EXPECT_EQ(f.forecast[1].DebtPayments, c.owed);
    }
}

TEST(ForecastFirstYear, MortgageWithoutYearsLeftIsPaidAtOnce) {
    EngineFixture f;
    Household(f.plan);
    f.plan.HomeStatus = plan::Code(plan::HomeStatus::OwnThenBuy);
    f.plan.HomeValue = 300000;
    f.plan.HomeTax = 3500;
    f.plan.MortgageBalance = 40000;
    f.plan.MortgageYears = 0;
    f.plan.YearsToMove = 10;
    engine::Recalculate(f.context);
    const plan::ForecastYear& y = f.forecast[1];
    EXPECT_EQ(y.MortgagePayment, 40000);
    EXPECT_EQ(y.Mortgage, 40000);
    EXPECT_EQ(y.HomeEquity, 260000);
    EXPECT_EQ(y.PropertyTax, 3500);
    EXPECT_EQ(f.working.RentCost, 0);
    // Year 2 owes nothing: the home of R(1.04 x 300000) is all equity.
    ASSERT_EQ(y.HomeEquityDraw, 0);
    EXPECT_EQ(f.forecast[2].MortgagePayment, 0);
    EXPECT_EQ(f.forecast[2].Mortgage, 0);
    EXPECT_EQ(f.forecast[2].HomeEquity, 312000);
}

// An owner of 40 with a home of 100000 and a mortgage of 20000 over 10 years. Year 1 (default
// rates: inflation 2.5, mortgage 6, real estate 1.5, taxable return 1.5, tax-deferred return 3):
//   expenses  = property tax 1000 + mortgage payment R(PaymentFactor(10) x 20000) = 2717 + food
//   income    = investment return R(0.04 x 10000) = 400; the taxable 10000 are drawn first
//   proceeds  = R(100000 x 0.94 - 20000) = 74000 when the home is sold or replaced in year 2;
//               the new home of R(1.04 x 100000) with a loan of R(1.025 x 80000) takes a down
//               payment of 104000 - 82000 = 22000
// A home sold or replaced at the start of year 2 is not borrowed against in year 1:
//   sold, 40       food 96283: need 100000 - 400 - 74000 = 25600, rest 15600 unfunded; year 2
//                  owes it, 15600, and is worth -15600
//   sold, 59       the same need; person 1 is 60 when drawing: the tax-deferred 5000 cannot
//                  leave room for a distribution, so all of it is drawn and 10600 is unfunded;
//                  year 2 has nothing left but the debt, -10600
//   replaced, 40   need 25600 + 22000 = 47600, rest 37600 unfunded; year 2 is worth the new
//                  home's equity 104000 - 82000 less the debt, 22000 - 37600 = -15600
// Sold a year later, year 1 still borrows against the home:
//   sold later     food 36683: need 1000 + 2717 + 36683 - 400 = 40000, rest 30000 within the
//                  equity above a 75 % loan R(100000 x 0.75 - 20000) = 55000. Year 2 borrows it:
//                  the loan of 50000 outgrows the old payment 2717 (below its interest 3000), so
//                  a new 30-year term pays R(0.0726489 x 50000) = 3632, leaving 50000 + 3000 -
//                  3632 = 49368 of mortgage; the home of 104000 is worth 104000 - 49368 = 54632.
TEST(Recalculate, TheYearAHomeIsSoldOrReplacedItIsNotBorrowedAgainst) {
    struct Case {
        const char* name;
        plan::HomeStatus status;
        int age1, yearsToMove;
        rtl::Money taxDeferred, newHomePrice, food;
        rtl::Int64 taxDeferredDraw, homeEquityDraw, unfunded;
        rtl::Int64 mortgage2, otherDebt2, netWorth2;
    };
    using enum plan::HomeStatus;
    const Case cases[] = {
        {"sold, 40", OwnThenRent, 40, 1, 0, 0, 96283, 0, 0, 15600, 0, 15600, -15600},
        {"sold, 59", OwnThenRent, 59, 1, 5000, 0, 96283, 5000, 0, 10600, 0, 10600, -10600},
        {"replaced, 40", OwnThenBuy, 40, 1, 0, 100000, 96283, 0, 0, 37600, 82000, 37600, -15600},
        {"sold later", OwnThenRent, 40, 2, 0, 0, 36683, 0, 30000, 0, 49368, 0, 54632},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        plan::Plan& p = f.plan;
        p = plan::InitialPlan();
        p.Age1 = c.age1;
        p.HomeStatus = plan::Code(c.status);
        p.YearsToMove = c.yearsToMove;
        p.HomeValue = 100000;
        p.MortgageBalance = 20000;
        p.MortgageYears = 10;
        p.HomeTax = 1000;
        p.AnnualRent = 9000;
        p.NewHomePrice = c.newHomePrice;
        p.NewMortgage = 80000;
        p.TaxableBalance = 10000;
        p.TaxDeferredBalance = c.taxDeferred;
        p.FoodTotal = c.food;
        engine::Recalculate(f.context);

        const plan::ForecastYear& first = f.forecast[1];
        EXPECT_EQ(first.Expenses, 1000 + 2717 + c.food);
        EXPECT_EQ(first.Income, 400);
        EXPECT_EQ(first.TaxableDraw, 10000);
        EXPECT_EQ(first.TaxDeferredDraw, c.taxDeferredDraw);
        EXPECT_EQ(first.HomeEquityDraw, c.homeEquityDraw);
        EXPECT_EQ(first.UnfundedShortfall, c.unfunded);

        const plan::ForecastYear& second = f.forecast[2];
        EXPECT_EQ(second.Taxable, 0);
        EXPECT_EQ(second.TaxDeferred, 0);
        EXPECT_EQ(second.Mortgage, c.mortgage2);
        EXPECT_EQ(second.ConsumerDebt, c.otherDebt2);
        EXPECT_EQ(second.OtherDebt, c.otherDebt2);
        EXPECT_EQ(second.NetWorth, c.netWorth2);
    }
}

// The same sale with a taxable balance of -10000, which only a plan file can hold, and food
// chosen so that the move meets the need to the dollar. Year 1:
//   income    = investment return R(0.04 x -10000) = -400
//   sale only = expenses 1000 + 2717 + food 69883 = 73600; need 73600 + 400 - 74000 = 0
//   sale and purchase of R(1.04 x 100000) with a loan of R(1.025 x 80000): down payment
//               104000 - 82000 = 22000; expenses 1000 + 2717 + food 47883 = 51600;
//               need 51600 + 400 - 74000 + 22000 = 0
//   a need of 0 is no surplus: the whole -10000 is drawn, leaving 0 - -10000 = 10000, which
//   the home sold or replaced does not cover: it is unfunded.
// Year 2 starts with a taxable balance of -10000 - -10000 = 0 and owes the 10000; its net worth
// is the new home's equity, 104000 - 82000, or nothing, less that debt.
TEST(Recalculate, AMoveThatMeetsTheNeedExactlyStillFillsANegativeTaxableBalance) {
    struct Case {
        const char* name;
        plan::HomeStatus status;
        rtl::Money food, newHomePrice;
        rtl::Int64 expenses, netWorth2;
    };
    using enum plan::HomeStatus;
    const Case cases[] = {{"sold", OwnThenRent, 69883, 0, 73600, -10000},
                          {"replaced", OwnThenBuy, 47883, 100000, 51600, 22000 - 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        plan::Plan& p = f.plan;
        p = plan::InitialPlan();
        p.Age1 = 40;
        p.HomeStatus = plan::Code(c.status);
        p.YearsToMove = 1;
        p.HomeValue = 100000;
        p.MortgageBalance = 20000;
        p.MortgageYears = 10;
        p.HomeTax = 1000;
        p.AnnualRent = 9000;
        p.NewHomePrice = c.newHomePrice;
        p.NewMortgage = 80000;
        p.TaxableBalance = -10000;
        p.FoodTotal = c.food;
        engine::Recalculate(f.context);

        const plan::ForecastYear& move = f.forecast[1];
        EXPECT_EQ(move.Expenses, c.expenses);
        EXPECT_EQ(move.Income, -400);
        EXPECT_EQ(move.TaxableDraw, -10000);
        EXPECT_EQ(move.HomeEquityDraw, 0);
        EXPECT_EQ(move.UnfundedShortfall, 10000);
        EXPECT_EQ(f.forecast[2].Taxable, 0);
        EXPECT_EQ(f.forecast[2].InvestReturn, 0);
        EXPECT_EQ(f.forecast[2].OtherDebt, 10000);
        EXPECT_EQ(f.forecast[2].NetWorth, c.netWorth2);
    }
}

// Person 1 of 70 with tax-deferred savings of 20000, no taxable savings, food of 9800 and no
// rates of inflation or growth; the taxes stay 0, the income being below the deductions.
//   year 1  the need of 9800 is drawn from the tax-deferred savings, which leaves 20000 - 9800
//           = 10200 in year 2, whose income is that draw
//   year 2  needs 9800 - 9800 + the draw 9800 = 9800, which does not fit beside the
//           distribution R(20000 / 25.6) = 781: all 10200 are drawn, and the 400 beyond the
//           need go to the taxable savings, with a home or without
//   year 3  holds them: worth 400, or 400 + the home of 100000
TEST(Recalculate, TheWholeTaxDeferredBalanceDrawnForASmallerNeedLeavesTheRestInTaxableSavings) {
    for (const rtl::Money home : {0, 100000}) {
        SCOPED_TRACE("home " + std::to_string(home));
        EngineFixture f;
        plan::Plan& p = f.plan;
        p = plan::InitialPlan();
        p.Age1 = 70;
        p.InflationRate = p.RealEstateGrowth = p.TaxableReturn = p.TaxDeferredReturn = 0;
        p.HomeStatus = plan::Code(home > 0 ? plan::HomeStatus::Own : plan::HomeStatus::Rent);
        p.HomeValue = home;
        p.TaxDeferredBalance = 20000;
        p.FoodTotal = 9800;
        engine::Recalculate(f.context);
        ASSERT_EQ(f.forecast[1].TaxDeferredDraw, 9800);
        const plan::ForecastYear& second = f.forecast[2];
        ASSERT_EQ(second.TaxDeferred, 10200);
        ASSERT_EQ(second.Income, 9800);
        ASSERT_EQ(second.Expenses, 9800);
        EXPECT_EQ(second.TaxableDraw, -400);
        EXPECT_EQ(second.TaxDeferredDraw, 10200);
        EXPECT_EQ(second.HomeEquityDraw, 0);
        EXPECT_EQ(second.UnfundedShortfall, 0);
        const plan::ForecastYear& third = f.forecast[3];
        EXPECT_EQ(third.TaxDeferred, 0);
        EXPECT_EQ(third.Distribution, 10200);
        EXPECT_EQ(third.Taxable, 400);
        EXPECT_EQ(third.NetWorth, 400 + home);
    }
}

// A hand-edited plan file may hold a negative tax-deferred balance. Year 1 draws it, -30000,
// and year 2's minimum distribution at 71, R(-30000 / 25.6) = -1172, is above that draw:
// a distribution is never negative, so year 2 distributes nothing.
TEST(Recalculate, ANegativeTaxDeferredBalanceDistributesNothing) {
    EngineFixture f;
    Household(f.plan);
    f.plan.Age1 = 70;
    f.plan.Salary1 = 0;
    f.plan.TaxableBalance = 0;
    f.plan.TaxDeferredBalance = -30000;
    engine::Recalculate(f.context);
    ASSERT_EQ(f.forecast[1].TaxDeferredDraw, -30000);
    EXPECT_EQ(f.forecast[2].Distribution, 0);
}

TEST(Recalculate, UnreadableSummaryShowsTheBoxAndGoesOn) {
    EngineFixture f;
    Household(f.plan);
    f.plan.MedicalTotal = -500;  // only a plan file can hold this
    engine::Recalculate(f.context);
    EXPECT_EQ(f.view.Errors, 1);
    EXPECT_TRUE(Filled(f.forecast[61]));
}

struct Fault {
    const char* name;
    void (*change)(plan::Plan&);
    const char* message;
    int failingYear;
};

TEST(Recalculate, FaultEndsTheRunWhereItHappened) {
    const Fault faults[] = {
        {"mortgage rate too small for extended precision",
         [](plan::Plan& p) {
             p.MortgageRate = 1e-20L;
             p.HomeStatus = plan::Code(plan::HomeStatus::Own);
             p.HomeValue = 200000;
             p.MortgageBalance = 100000;
             p.MortgageYears = 20;
         },
         "Floating point division by zero", 1},
        {"inflation of -100 with a pension begun",
         [](plan::Plan& p) {
             p.InflationRate = -100.0L;
             p.PensionAge1 = 25;
             p.Pension1 = 1000;
         },
         "Floating point division by zero", 1},
        {"a return of 1000 %", [](plan::Plan& p) { p.TaxDeferredReturn = 1000.0L; },
         "Invalid floating point operation", 15},
    };
    for (const Fault& fault : faults) {
        EngineFixture f;
        Household(f.plan);
        fault.change(f.plan);
        std::string raised;
        try {
            engine::Recalculate(f.context);
        } catch (const std::exception& error) {
            raised = error.what();
        }
        EXPECT_EQ(raised, fault.message) << fault.name;
        // Records before the failing one are complete, the ones after it untouched.
        for (int i = 1; i < fault.failingYear; ++i) {
            EXPECT_TRUE(Filled(f.forecast[i])) << fault.name << ", year " << i;
        }
        EXPECT_EQ(f.forecast[fault.failingYear].Expenses, 0) << fault.name;
        for (int i = fault.failingYear + 1; i <= plan::Forecast::Size; ++i) {
            EXPECT_EQ(f.forecast[i], plan::ForecastYear{}) << fault.name << ", year " << i;
        }
    }
}

TEST(Recalculate, FaultInTheFirstYearKeepsWhatItHadFilled) {
    EngineFixture f;
    Household(f.plan);
    f.plan.MortgageRate = 1e-20L;
    f.plan.HomeStatus = plan::Code(plan::HomeStatus::Own);
    f.plan.HomeValue = 200000;
    f.plan.MortgageBalance = 100000;
    f.plan.MortgageYears = 20;
    EXPECT_THROW(engine::Recalculate(f.context), rtl::EZeroDivide);
    const plan::ForecastYear& y = f.forecast[1];
    EXPECT_EQ(y.TaxDeferred, 40000);
    EXPECT_EQ(y.Salaries, 50000);
    EXPECT_EQ(y.Mortgage, 100000);
    EXPECT_EQ(y.MortgagePayment, 0);
    EXPECT_EQ(y.Expenses, 0);
}

}  // namespace

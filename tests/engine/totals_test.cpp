// Derived plan values and the expense summary refresh through the page fields.
#include "planner/engine/totals.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "planner/engine/refresh.hpp"
#include "planner/plan/number_text.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace {

using engine_test::EngineFixture;
using plan::Plan;

// AutoTotal is the running costs (500 + 900 + 1600 = 3000) plus each car due now. With both year
// counts at zero, car 1 is kept and counted, but car 2 counts as no car and its cost is cleared.
// Car 3 has years had and none left, so it is due and counted: 3000 + 20000 + 9000 = 32000.
TEST(SumAutoExpenses, ClearsOnlyCarsTwoAndThreeWithoutYears) {
    Plan p;
    p.AutoMaintenance = 500;
    p.AutoInsurance = 900;
    p.AutoFuel = 1600;
    p.CarCost1 = 20000;  // 0 years had, 0 left: due now, and kept
    p.CarCost2 = 15000;  // the same entries: no car
    p.CarCost3 = 9000;
    p.CarYearsHad3 = 4;  // due now
    engine::SumAutoExpenses(p);
    EXPECT_EQ(p.CarCost1, 20000);
    EXPECT_EQ(p.CarCost2, 0);
    EXPECT_EQ(p.CarCost3, 9000);
    EXPECT_EQ(p.AutoTotal, 3000 + 20000 + 9000);
}

// A car with years left is not yet due, whatever its years had. Cars 1 and 3 add nothing, and car
// 2, with none left, adds 15000: 1600 + 15000 = 16600.
TEST(SumAutoExpenses, AddsTheCarsDueNowOnly) {
    Plan p;
    p.AutoFuel = 1600;
    p.CarYearsLeft1 = 3;
    p.CarCost1 = 20000;
    p.CarYearsHad2 = 2;  // due now
    p.CarCost2 = 15000;
    p.CarYearsHad3 = 4;
    p.CarYearsLeft3 = 1;
    p.CarCost3 = 9000;
    engine::SumAutoExpenses(p);
    EXPECT_EQ(p.AutoTotal, 1600 + 15000);
}

// OtherAnnual sums the plain amounts (100 + 50 = 150). OtherTotal adds only the event costs whose
// year equals CalendarYear, here event 1: 150 + 4000 = 4150.
TEST(SumOtherExpenses, EventsOfTheCalendarYearCountInTotalOnly) {
    Plan p;
    p.CalendarYear = 2010;
    p.OtherAmount1 = 100;
    p.OtherAmount5 = 50;
    p.EventYear1 = 2010;
    p.EventCost1 = 4000;
    p.EventYear2 = 2011;
    p.EventCost2 = 7000;
    // Adding 2^32 leaves the low 32 bits at 2010, so this event stays out only if the whole year
    // is compared.
    p.EventYear3 = 2010 + (rtl::Int64{1} << 32);  // compared in 64 bits
    p.EventCost3 = 900;
    engine::SumOtherExpenses(p);
    EXPECT_EQ(p.OtherAnnual, 150);
    EXPECT_EQ(p.OtherTotal, 4150);
}

// Only students whose start year equals CalendarYear add their cost, whatever their end year:
// 12000 + 3000 = 15000. Student 2 started in 2009 and adds nothing.
TEST(SumEducationExpenses, CountsOnlyStudentsStartingThisYear) {
    Plan p;
    p.CalendarYear = 2010;
    p.StudentStartYear1 = 2010;
    p.StudentEndYear1 = 2010;  // the end year does not matter here
    p.StudentCost1 = 12000;
    p.StudentStartYear2 = 2009;  // in school since last year
    p.StudentCost2 = 8000;
    p.StudentStartYear3 = 2010;
    p.StudentEndYear3 = 2014;
    p.StudentCost3 = 3000;
    engine::SumEducationExpenses(p);
    EXPECT_EQ(p.EducationExpenses, 15000);
}

// The total always holds person 1's federal and state tax and person 2's social security tax (1000
// + 100 + 10 = 1110). Person 2's federal and state tax (300 + 30) join only for statuses 3 and 4,
// giving 1440. Statuses 0 and 5 fall with 1 and 2.
TEST(SumTaxes, PersonTwosIncomeTaxesOnlyWhenFilingAlone) {
    const std::pair<int, rtl::Int64> cases[] = {{1, 1110}, {2, 1110}, {3, 1440},
                                                {4, 1440}, {0, 1110}, {5, 1110}};
    for (const auto& [status, expected] : cases) {
        EngineFixture f;
        Plan& p = f.plan;
        p.FilingStatus = status;
        p.FederalTax1 = 1000;
        p.StateTax1 = 100;
        p.SocialSecurityTax2 = 10;
        p.FederalTax2 = 300;
        p.StateTax2 = 30;
        engine::SumTaxes(p, f.view);
        EXPECT_EQ(p.TotalTaxes, expected) << "status " << status;
        EXPECT_EQ(f.view.TaxTotal, plan::FormatDollars(expected));
    }
}

// A person whose employment age equals the current age pays 6.2% social security and 1.45%
// Medicare on salary. The one a year short gets zero in both fields, replacing the 999. TotalTaxes
// and the view then show the working person's two taxes.
TEST(EstimateFica, OnlyForPersonsWorkingFromTheCurrentAge) {
    struct Case {
        const char* name;
        int employmentAge1, employmentAge2;  // the current ages are 40 and 38
        rtl::Money socialSecurity1, medicare1, socialSecurity2, medicare2, total;
        const char* shown;
    };
    // Salaries 50000 and 40000: 50000 x 0.062 = 3100 and 50000 x 0.0145 = 725; 40000 x 0.062 =
    // 2480 and 40000 x 0.0145 = 580. A payroll tax left from before (999) is cleared.
    const Case cases[] = {
        {"person 2 starts next year", 40, 39, 3100, 725, 0, 0, 3825, "$3,825"},
        {"person 1 starts next year", 41, 38, 0, 0, 2480, 580, 3060, "$3,060"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        Plan& p = f.plan;
        p.CalendarYear = 2005;
        p.FilingStatus = 2;
        p.Age1 = 40;
        p.EmploymentAge1 = c.employmentAge1;
        p.Salary1 = 50000;
        p.Age2 = 38;
        p.EmploymentAge2 = c.employmentAge2;
        p.Salary2 = 40000;
        p.SocialSecurityTax1 = 999;
        p.SocialSecurityTax2 = 999;
        engine::EstimateFica(p, f.view);
        EXPECT_EQ(p.SocialSecurityTax1, c.socialSecurity1);
        EXPECT_EQ(p.MedicareTax1, c.medicare1);
        EXPECT_EQ(p.SocialSecurityTax2, c.socialSecurity2);
        EXPECT_EQ(p.MedicareTax2, c.medicare2);
        EXPECT_EQ(p.TotalTaxes, c.total);
        EXPECT_EQ(f.view.TaxTotal, c.shown);
    }
}

// HomeAssets is value less mortgage (300000 - 200000 = 100000) only for statuses 2, 4 and 5, else
// 0. Net worth adds both balances and takes away the debt: 100000 + 10000 + 5000 - 20000 = 95000
// when owned, -5000 when not.
TEST(SumAssets, HomeCountsOnlyWhenOwnedNow) {
    for (int status = 0; status <= 6; ++status) {
        EngineFixture f;
        Plan& p = f.plan;
        p.HomeStatus = status;
        p.HomeValue = 300000;
        p.MortgageBalance = 200000;
        p.TaxableBalance = 10000;
        p.TaxDeferredBalance = 5000;
        p.CurrentDebt = 20000;
        engine::SumAssets(p);
        const bool owned = status == 2 || status == 4 || status == 5;
        EXPECT_EQ(p.HomeAssets, owned ? 100000 : 0) << "status " << status;
        EXPECT_EQ(p.CurrentNetWorth, owned ? 95000 : -5000) << "status " << status;
    }
}

// A plan whose category totals stand apart from their items, as a plan file may hold them.
void SummaryPlan(Plan& p) {
    p.PlanFileName = "Smith.Family.plan";
    p.CalendarYear = 2010;
    p.MortgageRate = 6.0L;
    p.CurrentDebt = 5000;
    // With no years left, the refresh takes the whole CurrentDebt as this year's payment.
    p.DebtYears = 0;
    // Insurance, housing payment and home tax make the home total: 800 + 12000 + 2500 = 15300.
    p.HomeInsurance = 800;
    p.HousingPayment = 12000;
    p.HomeTax = 2500;
    p.AutoTotal = 4000;
    p.MedicalTotal = 3000;
    p.CommunicationTotal = 1200;
    p.EntertainmentTotal = 1500;
    p.FoodTotal = 6000;
    p.OtherTotal = 700;
    p.FoodExpenses = 1;  // stale summary values are replaced
    // With FilingStatus 2, person 2's federal and state tax stay out, so TotalTaxes is 4000.
    p.FederalTax1 = 4000;
    p.FilingStatus = 2;
    p.StudentStartYear1 = 2010;
    p.StudentCost1 = 9000;
}

// The refresh renews each category's summary field and adds them with the debt payment and the
// taxes: 15300 + 4000 + 3000 + 1200 + 1500 + 6000 + 9000 + 700 + 5000 + 4000 = 49700. Edit1 to
// Edit8 show the categories, Edit9 the debt payment, Edit10 the total and Edit11 the taxes.
TEST(FillExpensePage, RenewsSummaryAndShowsEveryField) {
    EngineFixture f;
    SummaryPlan(f.plan);
    engine::FillExpensePage(f.plan, f.view.Views());
    const Plan& p = f.plan;
    EXPECT_EQ(p.DebtPayment, 5000) << "no years left: the whole debt is this year's payment";
    EXPECT_EQ(p.RealEstateTax, 2500);
    EXPECT_EQ(p.HomeExpenses, 15300);
    EXPECT_EQ(p.FoodExpenses, 6000);
    EXPECT_EQ(p.EducationExpenses, 9000);
    EXPECT_EQ(p.TotalTaxes, 4000);
    EXPECT_EQ(p.TotalExpenses, 15300 + 4000 + 3000 + 1200 + 1500 + 6000 + 9000 + 700 + 5000 + 4000);
    EXPECT_EQ(f.view.PlanFileName, "Smith.Family.plan");
    const char* expected[] = {"$15,300", "$4,000", "$3,000", "$1,200",  "$1,500", "$6,000",
                              "$9,000",  "$700",   "$5,000", "$49,700", "$4,000"};
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(f.ExpenseText(n), expected[n - 1]) << "Edit" << n;
    EXPECT_EQ(f.view.TaxTotal, "$4,000");
}

// A second refresh overflows in the home total: the page shows the debt payment it renewed and
// the home total the plan still holds, so that reading the page back changes nothing.
TEST(FillExpensePage, AnOverflowStillShowsWhatThePlanHoldsByThen) {
    EngineFixture f;
    SummaryPlan(f.plan);
    engine::FillExpensePage(f.plan, f.view.Views());
    f.plan.CurrentDebt = 7000;
    f.plan.HomeInsurance = std::numeric_limits<rtl::Int64>::max();
    // The debt payment is renewed and shown before the home total is summed, so the overflow comes
    // after Edit9 shows 7000, while Edit1 keeps the first refresh's 15300.
    EXPECT_THROW(engine::FillExpensePage(f.plan, f.view.Views()), rtl::EIntOverflow);
    EXPECT_EQ(f.ExpenseText(9), "$7,000");
    EXPECT_EQ(f.ExpenseText(1), "$15,300");
    // Reading the page back must leave the plan exactly as the failed refresh left it.
    const Plan shown = f.plan;
    EXPECT_TRUE(engine::ReadExpensePage(f.plan, f.view));
    EXPECT_EQ(f.plan, shown);
}

// A negative rate is raised to 0.0001 by the refresh.
TEST(FillExpensePage, RaisesNonPositiveMortgageRate) {
    EngineFixture f;
    f.plan.MortgageRate = -3.0L;
    engine::FillExpensePage(f.plan, f.view.Views());
    EXPECT_EQ(f.plan.MortgageRate, 0.0001L);
}

// Every amount the fill wrote parses back to its own value, so the plan compares equal and the
// view counts no error.
TEST(ReadExpensePage, NonNegativeAmountsReadBackUnchanged) {
    EngineFixture f;
    SummaryPlan(f.plan);
    engine::FillExpensePage(f.plan, f.view.Views());
    const Plan filled = f.plan;
    EXPECT_TRUE(engine::ReadExpensePage(f.plan, f.view));
    EXPECT_EQ(f.plan, filled);
    EXPECT_EQ(f.view.Errors, 0);
}

TEST(ReadExpensePage, NegativeAmountsDoNotReadBackAndKeepTheirValues) {
    // Negative amounts show in brackets, which the parse refuses. The read fails, leaves every
    // amount as filled and counts no error on the view.
    EngineFixture f;
    SummaryPlan(f.plan);
    f.plan.MedicalTotal = -3000;
    f.plan.FoodTotal = -6000;
    engine::FillExpensePage(f.plan, f.view.Views());
    ASSERT_EQ(f.ExpenseText(3), "(-$3,000)");
    const Plan filled = f.plan;
    EXPECT_FALSE(engine::ReadExpensePage(f.plan, f.view));
    EXPECT_EQ(f.plan, filled);
    EXPECT_EQ(f.view.Errors, 0) << "the caller tells, where it must";
}

// Edit1 to Edit8 read back into the eight category amounts, each into its own; a text that
// does not read back keeps the amount and fails the read.
TEST(ReadExpensePage, EachOfTheEightCategoriesReadsItsOwnEdit) {
    // Member pointers in Edit order, so Edit n maps to categories[n - 1].
    rtl::Money Plan::*const categories[] = {
        &Plan::HomeExpenses,          &Plan::AutoExpenses,  &Plan::MedicalExpenses,
        &Plan::CommunicationExpenses, &Plan::EntertainmentExpenses, &Plan::FoodExpenses,
        &Plan::EducationExpenses,     &Plan::OtherExpenses};
    for (int n = 1; n <= 8; ++n) {
        EngineFixture f;
        SummaryPlan(f.plan);
        engine::FillExpensePage(f.plan, f.view.Views());
        Plan expected = f.plan;
        // A bracketed text fails and must leave that category, and every other field, as filled.
        f.view.Texts[n - 1] = "(-$111)";
        EXPECT_FALSE(engine::ReadExpensePage(f.plan, f.view)) << "Edit" << n;
        EXPECT_EQ(f.plan, expected) << "Edit" << n;
        f.view.Texts[n - 1] = "$111";
        expected.*categories[n - 1] = 111;
        EXPECT_TRUE(engine::ReadExpensePage(f.plan, f.view)) << "Edit" << n;
        EXPECT_EQ(f.plan, expected) << "Edit" << n;
    }
}

// A point in place of the comma makes Edit1 unreadable, so HomeExpenses keeps 15300, yet Edit2 is
// still read.
TEST(ReadExpensePage, UnreadableTextKeepsTheComputedAmount) {
    EngineFixture f;
    SummaryPlan(f.plan);
    engine::FillExpensePage(f.plan, f.view.Views());
    f.view.Texts[0] = "$15.300";  // a separator the parse does not remove
    f.view.Texts[1] = "$4,001";
    EXPECT_FALSE(engine::ReadExpensePage(f.plan, f.view));
    EXPECT_EQ(f.plan.HomeExpenses, 15300);
    EXPECT_EQ(f.plan.AutoExpenses, 4001) << "the fields after a failing one are still read";
}

}  // namespace

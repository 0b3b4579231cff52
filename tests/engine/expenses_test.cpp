// The yearly expenses: home running costs after a move, car replacements, education, the total.
#include "planner/engine/expenses.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "planner/plan/choices.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace {

using plan::Plan;

// Year 1 lies before the move (YearsToMove = 2), so both costs stay at the plan's 95 and 15. From
// j = 2 they are scaled by the case's status. Only two statuses change anything: one that sells
// and buys scales by new price over home value, and one that sells and rents divides by 1.3.
TEST(HomeRunningCosts, ScaledFromTheMoveYearByStatus) {
    struct Case {
        const char* name;
        plan::HomeStatus status;
        rtl::Money homeValue, newHomePrice, annualRent;
        rtl::Money fixedAfter, upkeepAfter;
    };
    // Insurance 95, repairs 15. The stored 1.3 lies below the decimal: 95 x 1.3 gives 123, and
    // 15 x 1.3 is exactly 19.5, which goes to the even 20.
    using enum plan::HomeStatus;
    // A zero home value or zero rent leaves both costs unscaled. Once the rent is nonzero its size
    // does not matter: 9000 and 1 both give 73 and 12. The buy-later case also shows 15 x 1.3 =
    // 19.5 rounding to 20 while 15 x 1.5 = 22.5 rounds to 22.
    const Case cases[] = {
        {"buy later", RentThenBuy, 0, 0, 0, 123, 20},
        {"sell and buy", OwnThenBuy, 200000, 300000, 0, 142, 22},  // 28500000 / 200000 = 142.5
        {"sell and buy, no home value", OwnThenBuy, 0, 300000, 0, 95, 15},
        // 95 / 1.3 = 73.08, 15 / 1.3 = 11.5
        {"sell and rent", OwnThenRent, 200000, 0, 9000, 73, 12},
        {"sell and rent, no rent", OwnThenRent, 200000, 0, 0, 95, 15},
        {"sell and rent at a dollar a year", OwnThenRent, 200000, 0, 1, 73, 12},
        {"sell and rent, no home value", OwnThenRent, 0, 0, 9000, 95, 15},
        {"own", Own, 200000, 300000, 9000, 95, 15},
        {"rent", Rent, 0, 300000, 9000, 95, 15},
    };
    for (const Case& c : cases) {
        Plan p;
        p.HomeStatus = plan::Code(c.status);
        p.YearsToMove = 2;
        p.HomeValue = c.homeValue;
        p.NewHomePrice = c.newHomePrice;
        p.AnnualRent = c.annualRent;
        p.HomeInsurance = 95;
        p.HomeRepairs = 15;
        plan::EngineWorking w;
        engine::HomeRunningCosts(p, w, 1);
        EXPECT_EQ(w.HomeFixedCost, 95) << c.name << ", before the move";
        EXPECT_EQ(w.HomeUpkeepCost, 15) << c.name << ", before the move";
        // The same working is kept from j = 2 to j = 30, so equal results show the scaling is
        // taken from the plan each year and not applied again to the cost left from the year
        // before.
        for (const rtl::Int64 j : {2, 30}) {
            engine::HomeRunningCosts(p, w, j);
            EXPECT_EQ(w.HomeFixedCost, c.fixedAfter) << c.name << ", j = " << j;
            EXPECT_EQ(w.HomeUpkeepCost, c.upkeepAfter) << c.name << ", j = " << j;
        }
    }
}

// The gaps between due years follow from the table: 5 for three years had and two left, 4 for both
// four-year cases, and 1 for one year left. With nothing had or left, no year is ever due.
TEST(CarReplacements, EveryCycleAfterTheYearsLeft) {
    struct Case {
        int yearsHad, yearsLeft;
        std::vector<rtl::Int64> dueYears;  // j from 1 to 13
    };
    const Case cases[] = {
        {3, 2, {2, 7, 12}},
        {0, 4, {3, 7, 11}},
        {4, 0, {4, 8, 12}},
        {0, 0, {}},
        {0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    // Each car's own three values, so that a mixed-up car shows.
    using IntegerField = rtl::Integer plan::Plan::*;
    using MoneyField = rtl::Money plan::Plan::*;
    const std::tuple<IntegerField, IntegerField, MoneyField> cars[] = {
        {&Plan::CarYearsHad1, &Plan::CarYearsLeft1, &Plan::CarCost1},
        {&Plan::CarYearsHad2, &Plan::CarYearsLeft2, &Plan::CarCost2},
        {&Plan::CarYearsHad3, &Plan::CarYearsLeft3, &Plan::CarCost3}};
    for (const Case& c : cases) {
        for (std::size_t car = 0; car < 3; ++car) {
            // A fresh plan per car leaves the other two cars at their defaults, so a call that
            // read the wrong car's fields would find no replacement at all.
            Plan p;
            const auto& [had, left, cost] = cars[car];
            p.*had = c.yearsHad;
            p.*left = c.yearsLeft;
            p.*cost = 20000;
            std::vector<rtl::Int64> due;
            for (rtl::Int64 j = 1; j <= 13; ++j) {
                // A year counts as due only when the call returns exactly the car's full cost.
                if (engine::CarReplacements(p, j) == 20000) due.push_back(j);
            }
            EXPECT_EQ(due, c.dueYears)
                << "car " << car + 1 << ": " << c.yearsHad << " had, " << c.yearsLeft << " left";
        }
    }
}

// Student 1 attends from the start year up to, but not including, the end year: j = 1 to 4 cost
// money and j = 5 costs nothing. For example, 1.025^3 x 10000 = 10768.9 rounds to 10769. Student 2
// adds nothing at j = 2, the equal start and end year.
TEST(EducationCosts, SchoolYearsUpToTheEndYear) {
    // The same school years in the built-in plan's year and in another one.
    for (const int year : {2005, 2031}) {
        SCOPED_TRACE("calendar year " + std::to_string(year));
        Plan p;
        p.CalendarYear = year;
        p.InflationRate = 2.5L;
        p.StudentStartYear1 = year + 1;
        p.StudentEndYear1 = year + 5;
        p.StudentCost1 = 10000;
        p.StudentStartYear2 = year + 2;  // start and end equal: never in school
        p.StudentEndYear2 = year + 2;
        p.StudentCost2 = 5000;
        // R(1.025^j x 10000) per student.
        const rtl::Int64 expected[] = {0, 10250, 10506, 10769, 11038, 0, 0};
        for (rtl::Int64 j = 0; j <= 6; ++j) {
            EXPECT_EQ(engine::EducationCosts(p, j), expected[j]) << "j = " << j;
        }
    }
}

TEST(ForecastExpenses, InflatesLivingCostsAndReducesTheDiscretionaryPart) {
    engine_test::EngineFixture f;
    Plan& p = f.plan;
    p.CalendarYear = 2010;
    p.InflationRate = 2.5L;
    p.RetirementReduction = 10.0L;
    p.Age1 = 60;  // both retired from j = 1 on: the full reduction
    p.RetirementAge1 = 61;
    p.Age2 = 58;
    p.RetirementAge2 = 59;
    p.HomeStatus = plan::Code(plan::HomeStatus::Rent);
    p.CommunicationTotal = 1000;
    p.EntertainmentTotal = 2000;
    p.FoodTotal = 3000;
    p.OtherAnnual = 500;
    p.OtherTotal = 99999;  // the calendar year's events are not this year's
    p.AutoMaintenance = 400;
    p.AutoInsurance = 600;
    p.AutoFuel = 500;
    p.HomeRepairs = 1000;
    p.HomeUtilities = 1000;
    p.MedicalTotal = 2000;
    p.EventYear1 = 2012;
    p.EventCost1 = 5000;
    // This event falls outside the year asked for, so its 7777 is left out of the expected total,
    // like OtherTotal's 99999.
    p.EventYear2 = 2010;
    p.EventCost2 = 7777;
    p.StudentStartYear1 = 2011;
    p.StudentEndYear1 = 2014;
    p.StudentCost1 = 1000;
    // The rent is read from the working state, not from the plan, so it is set there.
    f.working.RentCost = 12000;
    // Year 3's debt, income tax, property tax and mortgage are added as stored, without inflation:
    // 100 + 2000 + 30 + 4.
    plan::ForecastYear& y = f.forecast[3];
    y.DebtPayments = 100;
    y.IncomeTaxes = 2000;
    y.PropertyTax = 30;
    y.MortgagePayment = 4;
    // Reducible R(0.9 x 9000) = 8100; inflated R(1.050625 x (5000 + 2000 + 12000 + 1000 + 8100))
    // = R(29522.56) = 29523; education R(1050.625) = 1051.
    EXPECT_EQ(engine::ForecastExpenses(f.context, 3), 100 + 2000 + 30 + 4 + 1051 + 29523);
    // Besides its result, the call leaves the home running costs in the working state, and these
    // are checked too.
    EXPECT_EQ(f.working.HomeFixedCost, 1000);
    EXPECT_EQ(f.working.HomeUpkeepCost, 1000);
}

}  // namespace

// The two starting plans, the resets and the forecast's bounds.
#include "planner/plan/default_plan.hpp"

#include <gtest/gtest.h>

#include "platform/rtl/clock.hpp"
#include "platform/rtl/exceptions.hpp"

namespace plan {
namespace {

// Checks the plan-setup helpers. InitialPlan must return fixed built-in values. DefaultPlan must
// rebuild that plan with the current year stamped into every year field and fill the home edit
// slots, changing only some of the engine working values. Forecast must accept indices 1 to 80 and
// throw outside them. The DefaultPlan tests pin the current year with ScopedCurrentYear so their
// results can be compared exactly.
TEST(InitialPlan, HoldsTheBuiltInValues) {
    const Plan p = InitialPlan();
    EXPECT_EQ(p.PlanFileName, "JohnSmith.plan");
    EXPECT_TRUE(p.SecondPerson);
    EXPECT_EQ(p.Name1, "John Smith");
    EXPECT_EQ(p.Age1, 30);
    EXPECT_EQ(p.Name2, "Mary Smith");
    EXPECT_EQ(p.Age2, 28);
    EXPECT_EQ(p.FilingStatus, 2);
    EXPECT_EQ(p.CalendarYear, 2005);
    EXPECT_EQ(p.StudentStartYear2, 2005);
    EXPECT_EQ(p.StudentEndYear3, 2005);
    EXPECT_EQ(p.EventYear1, 0);
    EXPECT_EQ(p.EventYear5, 0);
    EXPECT_EQ(p.EventName1, "One Time Special Event #1");
    EXPECT_EQ(p.EventName2, "One Time Event #2");
    EXPECT_EQ(p.EventName5, "One Time Event #5");
    EXPECT_EQ(p.OtherName1, "Other Annual Expense #1");
    EXPECT_EQ(p.OtherName5, "Other Annual Expense #5");
    EXPECT_EQ(p.HomeStatus, 1);
    EXPECT_EQ(p.YearsToMove, 1);
    // The array lists the rate fields in the same order as DefaultRates, so index i names the same
    // field in both. The loop is bounded by DefaultRates.size(), so this array must have at least
    // that many entries.
    const Rate rates[] = {p.InflationRate,      p.MortgageRate,      p.RealEstateGrowth,
                          p.TaxableReturn,      p.TaxDeferredReturn, p.SalaryGrowth1,
                          p.SalaryGrowth2,      p.PensionCola1,      p.PensionCola2,
                          p.RetirementReduction};
    for (std::size_t i = 0; i < DefaultRates.size(); ++i) EXPECT_EQ(rates[i], DefaultRates[i]);
    EXPECT_EQ(DefaultRates[0], 2.5L);
    EXPECT_EQ(DefaultRates[9], 10.0L);
    EXPECT_EQ(p.Salary1, 0);
    EXPECT_EQ(p.AnnualRent, 0);
}

TEST(DefaultPlan, DiffersFromTheInitialPlanOnlyInYearsAndEventNames) {
    // Makes DefaultPlan read 2031 as the current year for this test's scope, giving the year
    // fields a known value.
    rtl::ScopedCurrentYear year(2031);
    Plan p;
    EngineWorking working;
    HomeEditSlots slots;
    DefaultPlan(p, working, slots);

    // The expected plan starts from InitialPlan and changes only the years and event names 2 to 5,
    // so the whole-plan comparison proves that no other field differs.
    Plan expected = InitialPlan();
    expected.CalendarYear = 2031;
    for (Integer* y :
         {&expected.StudentStartYear1, &expected.StudentEndYear1, &expected.StudentStartYear2,
          &expected.StudentEndYear2, &expected.StudentStartYear3, &expected.StudentEndYear3})
        *y = 2031;
    for (Int64* y : {&expected.EventYear1, &expected.EventYear2, &expected.EventYear3,
                     &expected.EventYear4, &expected.EventYear5})
        *y = 2031;
    expected.EventName2 = "One Time Special Event #2";
    expected.EventName3 = "One Time Special Event #3";
    expected.EventName4 = "One Time Special Event #4";
    expected.EventName5 = "One Time Special Event #5";
    EXPECT_EQ(p, expected);
    // Slots hold display strings: "$0" in seven positions, with "0" and "1" in the fourth and
    // fifth.
    EXPECT_EQ(slots, (HomeEditSlots{"$0", "$0", "$0", "0", "1", "$0", "$0", "$0", "$0"}));
}

TEST(DefaultPlan, ResetsEveryValueAndOnlyTheLoanWorkingValues) {
    rtl::ScopedCurrentYear year(2031);
    Plan p = InitialPlan();
    p.Salary1 = 50000;
    p.Name2 = "Other";
    p.SecondPerson = false;
    p.InflationRate = 9;
    // Each field gets a distinct nonzero value, with true in the fourth, so the check below shows
    // which were cleared: the sixth and the eighth to twelfth become 0, and the rest keep their
    // values.
    EngineWorking working{1, 2, 3, true, 5, 6, 7, 8, 9, 10, 11, 12};
    HomeEditSlots slots{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    DefaultPlan(p, working, slots);
    // Running DefaultPlan again on its own output must give the same plan, so the reset ignores
    // whatever the plan held before.
    Plan again = p;
    DefaultPlan(again, working, slots);
    EXPECT_EQ(again, p);
    EXPECT_EQ(p.Salary1, 0);
    EXPECT_EQ(p.Name2, "Mary Smith");
    EXPECT_TRUE(p.SecondPerson);
    EXPECT_EQ(p.InflationRate, 2.5L);
    EXPECT_EQ(working, (EngineWorking{1, 2, 3, true, 5, 0, 7, 0, 0, 0, 0, 0}));
}

TEST(Forecast, IsNumberedFromOneAndBoundsChecked) {
    Forecast f;
    f[1].NetWorth = 11;
    f[80].UnfundedShortfall = 80;
    const Forecast& view = f;
    EXPECT_EQ(view[1].NetWorth, 11);
    EXPECT_EQ(view[80].UnfundedShortfall, 80);
    // Indices 0 and 81 lie just outside 1..80, and -1 exercises the const overload. Each must
    // throw ERangeError.
    EXPECT_THROW(f[0], rtl::ERangeError);
    EXPECT_THROW(f[81], rtl::ERangeError);
    EXPECT_THROW(view[-1], rtl::ERangeError);
    // Clearing must leave every entry equal to that of a default-constructed Forecast.
    ClearForecast(f);
    EXPECT_EQ(f, Forecast{});
}

}  // namespace
}  // namespace plan

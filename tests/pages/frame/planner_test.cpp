// The Planner hands its page controls to the forecast's summary refresh.
#include <gtest/gtest.h>

#include "planner/pages/pages.hpp"
#include "planner/plan/number_text.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

// The summary fields on hidden pages are filled by Recalculate. The values set first ensure the
// totals are nonzero, so an unfilled field would not match by accident. No message box may appear.
TEST(PlannerTest, RecalculateWritesTheSummaryIntoHiddenPages) {
    test_support::HeadlessPlanner run;
    pages::Planner& planner = run.Planner();
    ASSERT_FALSE(planner.f4expense().Visible());
    planner.Plan.HomeUtilities = 3000;
    planner.Plan.Salary1 = 60000;
    planner.Plan.TaxableBalance = 20000;
    run.Recalculate();

    EXPECT_EQ(planner.f4expense().Edit1.Text(), plan::FormatDollars(planner.Plan.HomeExpenses));
    EXPECT_EQ(planner.f4expense().Edit10.Text(), plan::FormatDollars(planner.Plan.TotalExpenses));
    EXPECT_EQ(planner.f7tax().Edit9.Text(), plan::FormatDollars(planner.Plan.TotalTaxes));
    EXPECT_NE(planner.Plan.TotalExpenses, 0);
    // Recalculate also fills the forecast, and its entry at index 1 must carry a net worth.
    EXPECT_NE(run.Forecast()[1].NetWorth, 0);
    EXPECT_TRUE(run.Shown().empty());
}

}  // namespace

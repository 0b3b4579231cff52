// Shortfall funding by source and age, home purchase and sale in the need, debts and student loans.
#include "planner/engine/funding.hpp"

#include <gtest/gtest.h>

#include "planner/plan/choices.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace {

using engine_test::EngineFixture;

struct Draws {
    rtl::Int64 taxable, taxDeferred, homeEquity, unfunded;
    bool exhausted = false;
    bool operator==(const Draws&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Draws& d) {
    return out << "{taxable " << d.taxable << ", tax-deferred " << d.taxDeferred << ", home "
               << d.homeEquity << ", unfunded " << d.unfunded << ", exhausted " << d.exhausted
               << "}";
}

struct FundingCase {
    const char* name;
    int age1;
    int age2 = 0;
    plan::HomeStatus status = plan::HomeStatus::Rent;
    int yearsToMove = 10;
    rtl::Int64 need;  // expenses less income of year 2
    rtl::Int64 taxable = 10000, taxDeferred = 90000;
    // The home's value and mortgage in year 2, whether the status owns a home then or not.
    rtl::Int64 property = 200000, mortgage = 100000;
    Draws draws;
};

// Year k = 2; year 1 drew 1000 from tax-deferred savings, which adds to the need.
Draws Fund(const FundingCase& c) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    p.InflationRate = 2.5L;
    p.RealEstateGrowth = 1.5L;
    p.Age1 = c.age1;
    p.Age2 = c.age2;
    p.HomeStatus = plan::Code(c.status);
    p.YearsToMove = c.yearsToMove;
    f.forecast[1].TaxDeferredDraw = 1000;
    f.forecast[1].TaxDeferred = 212000;  // a minimum distribution of 10000 at 76
    plan::ForecastYear& y = f.forecast[2];
    y.Income = 50000;
    y.Expenses = 50000 + c.need - 1000;
    y.Taxable = c.taxable;
    y.TaxDeferred = c.taxDeferred;
    y.Property = c.property;
    f.working.MortgagePrincipal = c.mortgage;
    engine::FundShortfall(f.context, 2);
    return {y.TaxableDraw, y.TaxDeferredDraw, y.HomeEquityDraw, y.UnfundedShortfall,
            f.working.TaxDeferredExhausted};
}

TEST(FundShortfall, BySourceAndAge) {
    using enum plan::HomeStatus;
    // One row a line where it fits, its name above it where it does not.
    // clang-format off
    const FundingCase cases[] = {
        {.name = "surplus",
         .age1 = 40, .need = -10000, .taxable = 5000, .draws = {-10000, 0, 0, 0}},
        {.name = "taxable covers it", .age1 = 40, .need = 5000, .draws = {5000, 0, 0, 0}},
        {.name = "under 60, no home", .age1 = 40, .need = 30000, .draws = {10000, 0, 0, 20000}},
        {.name = "from 60, tax-deferred", .age1 = 60, .need = 30000, .draws = {10000, 20000, 0, 0}},
        // The draws of year 2 are taken in year 3: person 1 is 57 + 2 = 59, then 58 + 2 = 60.
        {.name = "person 1 is 59 when drawing",
         .age1 = 57, .need = 30000, .draws = {10000, 0, 0, 20000}},
        {.name = "person 1 is 60 when drawing",
         .age1 = 58, .need = 30000, .draws = {10000, 20000, 0, 0}},
        {.name = "person 2's age plays no part",
         .age1 = 40, .age2 = 70, .need = 30000, .draws = {10000, 0, 0, 20000}},
        {.name = "from 60, tax-deferred runs out",
         .age1 = 60, .need = 30000, .taxDeferred = 15000, .draws = {10000, 15000, 0, 5000, true}},
        // 10000 + 15000 > 22000: all 22000 are drawn, and the 7000 beyond the need go back to
        // the taxable savings: 10000 - 7000 = 3000 are taken from them in the end.
        {.name = "room for the distribution",
         .age1 = 75, .need = 25000, .taxDeferred = 22000, .draws = {3000, 22000, 0, 0, true}},
        // Q = 15001 is a dollar over what fits beside the distribution: all 25000 are drawn and
        // 9999 go back, so 10000 - 9999 = 1 is taken from the taxable savings; nothing is
        // borrowed against a home, even one mortgaged above 75 %, and nothing is unfunded.
        {.name = "a dollar over what fits beside the distribution",
         .age1 = 75, .need = 25001, .taxDeferred = 25000, .draws = {1, 25000, 0, 0, true}},
        {.name = "a dollar over what fits beside the distribution, with a home",
         .age1 = 75, .status = Own, .need = 25001, .taxDeferred = 25000,
         .draws = {1, 25000, 0, 0, true}},
        {.name = "a dollar over what fits beside the distribution, mortgage above 75 %",
         .age1 = 75, .status = Own, .need = 25001, .taxDeferred = 25000, .mortgage = 180000,
         .draws = {1, 25000, 0, 0, true}},
        // Q = 15000 plus the distribution of 10000 fill the 25000 exactly: drawn, not exhausted.
        {.name = "the need and the distribution fill the tax-deferred savings",
         .age1 = 75, .need = 25000, .taxDeferred = 25000, .draws = {10000, 15000, 0, 0}},
        // The taxable savings cover the need to the dollar: nothing more is drawn, not even where
        // the distribution would exceed the tax-deferred savings.
        {.name = "the taxable savings exactly cover it",
         .age1 = 75, .need = 10000, .taxDeferred = 5000, .draws = {10000, 0, 0, 0}},
        {.name = "under 60, home equity",
         .age1 = 40, .status = Own, .need = 30000, .draws = {10000, 0, 20000, 0}},
        // E = R(200000 x 0.75 - 100000) = 50000 and Q = 60000 - 10000 = 50000: all of it
        // is borrowed, nothing is left unfunded.
        {.name = "the need equals the home equity",
         .age1 = 40, .status = Own, .need = 60000, .draws = {10000, 0, 50000, 0}},
        {.name = "under 60, equity runs out",
         .age1 = 40, .status = Own, .need = 80000, .draws = {10000, 0, 50000, 20000}},
        {.name = "under 60, mortgage above 75 %",
         .age1 = 40, .status = Own, .need = 30000, .mortgage = 180000,
         .draws = {10000, 0, -30000, 50000}},
        // The taxable balance covers the need exactly: nothing is left to borrow, so the
        // negative equity above a 75 % loan is not drawn and nothing becomes debt.
        {.name = "the need equals the taxable balance, mortgage above 75 %",
         .age1 = 40, .status = Own, .need = 10000, .mortgage = 180000, .draws = {10000, 0, 0, 0}},
        {.name = "from 60, tax-deferred before the home",
         .age1 = 60, .status = Own, .need = 30000, .draws = {10000, 20000, 0, 0}},
        // The tax-deferred savings cover the rest: the negative equity above a 75 % loan is
        // not drawn and nothing is left unfunded.
        {.name = "from 60, tax-deferred covers it, mortgage above 75 %",
         .age1 = 60, .status = Own, .need = 30000, .mortgage = 180000,
         .draws = {10000, 20000, 0, 0}},
        {.name = "from 60, then the home",
         .age1 = 60, .status = Own, .need = 30000, .taxDeferred = 5000,
         .draws = {10000, 5000, 15000, 0, true}},
        {.name = "from 60, then unfunded",
         .age1 = 60, .status = Own, .need = 80000, .taxDeferred = 5000,
         .draws = {10000, 5000, 50000, 15000, true}},
        {.name = "buying later, no home yet",
         .age1 = 40, .status = RentThenBuy, .need = 30000, .draws = {10000, 0, 0, 20000}},
        {.name = "selling later, home still owned",
         .age1 = 40, .status = OwnThenRent, .need = 30000, .draws = {10000, 0, 20000, 0}},
        // Year 2 is the move year; with no new price and no home value there is neither a down
        // payment nor a sale. The new home is there to borrow against; the home sold or
        // replaced at the start of year 3 is not.
        {.name = "buying, the purchase year",
         .age1 = 40, .status = RentThenBuy, .yearsToMove = 2, .need = 30000,
         .draws = {10000, 0, 20000, 0}},
        {.name = "selling, the sale year",
         .age1 = 40, .status = OwnThenRent, .yearsToMove = 2, .need = 30000,
         .draws = {10000, 0, 0, 20000}},
        {.name = "replacing, the purchase year",
         .age1 = 40, .status = OwnThenBuy, .yearsToMove = 2, .need = 30000,
         .draws = {10000, 0, 0, 20000}},
        {.name = "replacing, the year before the purchase",
         .age1 = 40, .status = OwnThenBuy, .yearsToMove = 3, .need = 30000,
         .draws = {10000, 0, 20000, 0}},
        {.name = "replacing, the year after the purchase",
         .age1 = 40, .status = OwnThenBuy, .yearsToMove = 1, .need = 30000,
         .draws = {10000, 0, 20000, 0}},
        {.name = "selling, the year after the sale",
         .age1 = 40, .status = OwnThenRent, .yearsToMove = 1, .need = 30000,
         .draws = {10000, 0, 0, 20000}},
    };
    // clang-format on
    for (const FundingCase& c : cases) EXPECT_EQ(Fund(c), c.draws) << c.name;
}

struct MoveYear {
    plan::HomeStatus status;
    rtl::Money newHomePrice, homeValue;
    rtl::Int64 taxableDraw;
};

TEST(FundShortfall, HomePurchaseAndSaleEnterTheMoveYearsNeed) {
    // Down payment R(1.04^2 x 300000 - 1.025^2 x 240000) = 72330; the old home sells for
    // R(200000 x 0.94 - 50000) = 138000.
    using enum plan::HomeStatus;
    const MoveYear cases[] = {
        {RentThenBuy, 300000, 0, 10000 + 72330},
        {RentThenBuy, 0, 0, 10000},
        {OwnThenBuy, 300000, 1, 10000 - 138000 + 72330},
        {OwnThenBuy, 0, 1, 10000},  // no new price: neither sale nor down payment
        {OwnThenRent, 0, 1, 10000 - 138000},
        {OwnThenRent, 0, 0, 10000},  // no home value: no proceeds
    };
    for (const MoveYear& c : cases) {
        EngineFixture f;
        plan::Plan& p = f.plan;
        p.InflationRate = 2.5L;
        p.RealEstateGrowth = 1.5L;
        p.Age1 = 40;
        p.HomeStatus = plan::Code(c.status);
        p.YearsToMove = 2;
        p.NewHomePrice = c.newHomePrice;
        p.NewMortgage = 240000;
        p.HomeValue = c.homeValue;
        plan::ForecastYear& y = f.forecast[2];
        y.Expenses = 60000;
        y.Income = 50000;
        y.Taxable = 100000;
        y.Property = 200000;
        f.working.MortgagePrincipal = 50000;
        engine::FundShortfall(f.context, 2);
        EXPECT_EQ(y.TaxableDraw, c.taxableDraw)
            << "status " << plan::Code(c.status) << ", new price " << c.newHomePrice;
        EXPECT_EQ(y.UnfundedShortfall, 0);
    }
}

TEST(ForecastOtherDebt, ConsumerDebtRunsDownAndClearsWithOneYearLeft) {
    EngineFixture f;
    f.plan.MortgageRate = 6.0L;
    f.forecast[1].ConsumerDebt = 5000;
    f.forecast[1].ConsumerDebtYears = 3;
    struct Year {
        rtl::Int64 payment, debt, years;
    };
    const Year expected[] = {{1871, 3429, 2}, {1870, 1765, 1}, {0, 0, 0}, {0, 0, 0}};
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(engine::ForecastOtherDebt(f.context, i), expected[i - 2].debt) << "year " << i;
        EXPECT_EQ(f.forecast[i].DebtPayments, expected[i - 2].payment) << "year " << i;
        EXPECT_EQ(f.forecast[i].ConsumerDebtYears, expected[i - 2].years) << "year " << i;
    }
}

TEST(ForecastOtherDebt, NewShortfallPaysInterestOnlyAndRaisesTheTerm) {
    EngineFixture f;
    f.plan.MortgageRate = 6.0L;
    plan::ForecastYear& prev = f.forecast[1];
    prev.ConsumerDebt = 3000;
    prev.ConsumerDebtYears = 3;
    prev.UnfundedShortfall = 2000;
    EXPECT_EQ(engine::ForecastOtherDebt(f.context, 2), 5000);
    EXPECT_EQ(prev.ConsumerDebtYears, 10) << "the year before is raised to 10";
    EXPECT_EQ(f.forecast[2].ConsumerDebtYears, 10);
    EXPECT_EQ(f.forecast[2].DebtPayments, 300);
    // A negative balance earns no interest.
    EngineFixture g;
    g.plan.MortgageRate = 6.0L;
    g.forecast[1].ConsumerDebt = -2000;
    g.forecast[1].ConsumerDebtYears = 5;
    g.forecast[1].UnfundedShortfall = 1000;
    EXPECT_EQ(engine::ForecastOtherDebt(g.context, 2), -1000);
    EXPECT_EQ(g.forecast[2].DebtPayments, 0);
}

TEST(ForecastOtherDebt, StudentLoanFromTheEndYear) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    p.MortgageRate = 6.0L;
    p.CalendarYear = 2010;
    p.StudentEndYear2 = 2011;
    p.StudentDebt2 = 1000;
    p.StudentDebtYears2 = 2;
    p.StudentEndYear3 = 2011;  // no years to pay: shown once, never paid
    p.StudentDebt3 = 700;
    p.StudentEndYear1 = 2030;
    // Completion year: the first payment is charged and the whole debt shown.
    EXPECT_EQ(engine::ForecastOtherDebt(f.context, 2), 1700);
    EXPECT_EQ(f.forecast[2].DebtPayments, 545);
    EXPECT_EQ(engine::ForecastOtherDebt(f.context, 3), 1000 + 60 - 545);
    EXPECT_EQ(f.forecast[3].DebtPayments, 545);
    EXPECT_EQ(f.working.StudentLoan3, 0);
    EXPECT_EQ(engine::ForecastOtherDebt(f.context, 4), 0);
    EXPECT_EQ(f.forecast[4].DebtPayments, 0);
    // A balance that falls below 20 becomes 0; the payments go on while the years last.
    struct FloorCase {
        const char* name;
        rtl::Money balance, left;
    };
    const FloorCase floorCases[] = {
        {"520 + 31 - 545 = 6", 520, 0},
        {"532 + 32 - 545 = 19", 532, 0},
        {"the loan is exactly at the floor: 533 + 32 - 545 = 20", 533, 20},
    };
    for (const FloorCase& c : floorCases) {
        f.working.StudentLoan2 = c.balance;
        EXPECT_EQ(engine::ForecastOtherDebt(f.context, 3), c.left) << c.name;
        EXPECT_EQ(f.forecast[3].DebtPayments, 545) << c.name;
    }
}

}  // namespace

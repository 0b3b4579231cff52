// The home projection: no home, purchase, owned years, payoff, borrowing against the home, sale.
#include "planner/engine/home.hpp"

#include <gtest/gtest.h>

#include "planner/plan/choices.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace {

using engine_test::EngineFixture;

// Sets the three rates behind every expected value in this file: property grows by 1.04 a year
// (2.5 % inflation plus 1.5 % real-estate growth), prices, loans and taxes tied to inflation by
// 1.025, and mortgage interest is 6 %.
void Rates(plan::Plan& p) {
    p.InflationRate = 2.5L;
    p.RealEstateGrowth = 1.5L;
    p.MortgageRate = 6.0L;
}

TEST(ProjectHome, RentingHasNoHomeAndKeepsTheRent) {
    EngineFixture f;
    Rates(f.plan);
    f.plan.HomeStatus = plan::Code(plan::HomeStatus::Rent);
    f.working.RentCost = 9000;
    plan::ForecastYear& y = f.forecast[2];
    // The nonzero values make the zeros below show that ProjectHome clears these fields rather
    // than leaving them at their defaults.
    y.Property = y.HomeEquity = y.PropertyTax = 5;
    engine::ProjectHome(f.context, 2);
    EXPECT_EQ(y.Property, 0);
    EXPECT_EQ(y.HomeEquity, 0);
    EXPECT_EQ(y.PropertyTax, 0);
    EXPECT_EQ(f.working.RentCost, 9000);
}

// With YearsToMove = 3 the purchase lands in year 4, three years after year 1, which is why the
// price and the mortgage below carry three years of growth.
TEST(ProjectHome, PurchaseInTheMoveYearThenAmortises) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    Rates(p);
    p.HomeStatus = plan::Code(plan::HomeStatus::RentThenBuy);
    p.YearsToMove = 3;
    p.NewHomePrice = 300000;
    p.NewMortgage = 240000;
    p.NewHomeTax = 3000;
    f.working.RentCost = 9000;
    // Years 2 and 3 come before the move: no property is projected and the rent set in the working
    // state stays as it is.
    for (int i = 2; i <= 3; ++i) {
        engine::ProjectHome(f.context, i);
        EXPECT_EQ(f.forecast[i].Property, 0) << "year " << i;
        EXPECT_EQ(f.working.RentCost, 9000) << "year " << i;
    }
    engine::ProjectHome(f.context, 4);
    const plan::ForecastYear& purchase = f.forecast[4];
    EXPECT_EQ(purchase.Property, 337459);  // R(1.04^3 x 300000)
    EXPECT_EQ(purchase.Mortgage, 258454);  // R(1.025^3 x 240000), not yet reduced
    // 18776 is the 30-year payment at 6 % on the grown loan: 258454 x 0.06 / (1 - 1.06^-30) =
    // 258454 x 0.07265, about 18776.
    EXPECT_EQ(purchase.MortgagePayment, 18776);
    // 3000 x 1.025^3 = 3230.67, rounded to 3231.
    EXPECT_EQ(purchase.PropertyTax, 3231);
    EXPECT_EQ(purchase.HomeEquity, 337459 - 258454);
    EXPECT_EQ(f.working.RentCost, 0);
    EXPECT_EQ(f.working.MortgageYearsLeft, 30);

    engine::ProjectHome(f.context, 5);
    const plan::ForecastYear& owned = f.forecast[5];
    EXPECT_EQ(owned.MortgagePayment, 18776);
    // The balance takes a year of interest, R(258454 x 0.06) = 15507, before the payment is
    // subtracted.
    EXPECT_EQ(owned.Mortgage, 258454 + 15507 - 18776);
    EXPECT_EQ(owned.PropertyTax, 3311);  // follows inflation from year 1
    // 337459 x 1.04 = 350957.36, rounded to 350957.
    EXPECT_EQ(owned.Property, 350957);
    EXPECT_EQ(owned.HomeEquity, 350957 - (258454 + 15507 - 18776));
    EXPECT_EQ(f.working.MortgageYearsLeft, 29);
}

// A loan with one year left whose balance lies within the payment plus the margin of 100 is
// cleared in that year; nothing is recorded as paid, and the year after stays clear.
TEST(ProjectOwnedHome, LastYearClearsTheBalanceWithoutPayment) {
    EngineFixture f;
    Rates(f.plan);
    f.plan.HomeStatus = plan::Code(plan::HomeStatus::Own);
    f.forecast[1].Property = 100000;
    f.working.MortgagePrincipal = 1000;
    f.working.MortgageLoan = 1000;
    f.working.MortgageTerm = 1;
    f.working.MortgageYearsLeft = 1;
    engine::ProjectHome(f.context, 2);  // payment 1060 + 100 is not below 1000
    EXPECT_EQ(f.forecast[2].MortgagePayment, 0);
    EXPECT_EQ(f.forecast[2].Mortgage, 0);
    // With no mortgage left, the equity is the whole property: 100000 x 1.04 = 104000.
    EXPECT_EQ(f.forecast[2].HomeEquity, 104000);
    EXPECT_EQ(f.working.MortgageYearsLeft, 0);
    EXPECT_EQ(f.working.MortgageLoan, 0);
    engine::ProjectHome(f.context, 3);
    EXPECT_EQ(f.forecast[3].MortgagePayment, 0);
    EXPECT_EQ(f.forecast[3].Mortgage, 0);
}

// A one-year loan of 1000 pays 1060; the year clears the balance once the payment and a margin
// of 100 reach it.
TEST(ProjectOwnedHome, PaysOnWhileTheBalanceLiesMoreThan100AboveThePayment) {
    struct Case {
        rtl::Money principal, payment, balance;
        int yearsLeft;
    };
    // 1161 + R(1161 x 0.06) - 1060 = 1161 + 70 - 1060 = 171
    for (const Case& c : {Case{1161, 1060, 171, 0}, Case{1160, 0, 0, 0}}) {
        EngineFixture f;
        Rates(f.plan);
        f.plan.HomeStatus = plan::Code(plan::HomeStatus::Own);
        f.working.MortgageLoan = 1000;
        f.working.MortgagePrincipal = c.principal;
        f.working.MortgageTerm = f.working.MortgageYearsLeft = 1;
        engine::ProjectHome(f.context, 2);
        EXPECT_EQ(f.forecast[2].MortgagePayment, c.payment) << c.principal;
        EXPECT_EQ(f.forecast[2].Mortgage, c.balance) << c.principal;
        EXPECT_EQ(f.working.MortgageYearsLeft, c.yearsLeft) << c.principal;
    }
}

// The previous year's positive HomeEquityDraw is added to the principal to form the new loan. The
// old payment on the old loan and term sets the new term, held between 10 and 30, and 30 wherever
// that payment does not exceed the interest. Case one: the old payment is 10296, the new loan
// 118000, the term 19, the payment 118000 x 0.08962 = 10575 and the balance 118000 + 7080 - 10575
// = 114505.
TEST(ProjectOwnedHome, BorrowingWorksOutANewTerm) {
    struct Case {
        const char* name;
        rtl::Money loan;
        int term;
        rtl::Money principal, draw;
        int newTerm;
        rtl::Money payment, balance;
    };
    const Case cases[] = {
        {"old payment needs 19 years", 100000, 15, 90000, 28000, 19, 10575, 114505},
        {"4 years held at 10", 100000, 15, 30000, 10000, 10, 5435, 36965},
        {"ended mortgage", 0, 0, 0, 50000, 10, 6793, 46207},
        {"payment below interest", 100000, 30, 200000, 50000, 30, 18162, 246838},
        // The old payment R(PaymentFactor(15) x 100000) = 10296 is exactly 6 % of 171600.
        {"payment just the interest", 100000, 15, 90000, 81600, 30, 12467, 169429},
        {"term above 30", 100000, 40, 200000, 50000, 30, 18162, 246838},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        Rates(f.plan);
        f.plan.HomeStatus = plan::Code(plan::HomeStatus::Own);
        f.forecast[1].Property = 500000;
        f.forecast[1].HomeEquityDraw = c.draw;
        f.working.MortgageLoan = c.loan;
        f.working.MortgagePrincipal = c.principal;
        f.working.MortgageTerm = c.term;
        // The three years left are replaced by the new term, less the year just paid.
        f.working.MortgageYearsLeft = 3;
        engine::ProjectHome(f.context, 2);
        EXPECT_EQ(f.working.MortgageTerm, c.newTerm) << c.name;
        EXPECT_EQ(f.working.MortgageLoan, c.principal + c.draw) << c.name;
        EXPECT_EQ(f.forecast[2].MortgagePayment, c.payment) << c.name;
        EXPECT_EQ(f.forecast[2].Mortgage, c.balance) << c.name;
        EXPECT_EQ(f.working.MortgageYearsLeft, c.newTerm - 1) << c.name;
    }
}

// A negative draw (a surplus) leaves the loan and its term as they were.
TEST(ProjectOwnedHome, NegativeDrawIsNotBorrowed) {
    EngineFixture f;
    Rates(f.plan);
    f.plan.HomeStatus = plan::Code(plan::HomeStatus::Own);
    f.forecast[1].Property = 100000;
    f.forecast[1].HomeEquityDraw = -5000;
    f.working.MortgageLoan = f.working.MortgagePrincipal = 90000;
    f.working.MortgageTerm = f.working.MortgageYearsLeft = 20;
    engine::ProjectHome(f.context, 2);
    EXPECT_EQ(f.working.MortgageLoan, 90000);
    EXPECT_EQ(f.working.MortgageTerm, 20);
}

// With YearsToMove = 1 the sale falls in year 2: the year holds no home at all, the mortgage and
// the tax base are cleared, and the rent begins at AnnualRent.
TEST(ProjectHome, SaleThenRent) {
    EngineFixture f;
    plan::Plan& p = f.plan;
    Rates(p);
    p.HomeStatus = plan::Code(plan::HomeStatus::OwnThenRent);
    p.YearsToMove = 1;
    p.AnnualRent = 15000;
    f.forecast[1].Property = 200000;
    f.working.MortgageLoan = f.working.MortgagePrincipal = 50000;
    f.working.MortgageTerm = f.working.MortgageYearsLeft = 10;
    f.working.PropertyTaxBase = 2000;
    engine::ProjectHome(f.context, 2);
    EXPECT_EQ(f.forecast[2], plan::ForecastYear{});
    EXPECT_EQ(f.working.RentCost, 15000);
    EXPECT_EQ(f.working.MortgagePrincipal, 0);
    EXPECT_EQ(f.working.PropertyTaxBase, 0);
    // Setting the rent to 1 shows that the year after the sale writes the rent again rather than
    // leaving it as it was.
    f.working.RentCost = 1;
    engine::ProjectHome(f.context, 3);
    EXPECT_EQ(f.forecast[3], plan::ForecastYear{});
    EXPECT_EQ(f.working.RentCost, 15000);
}

// Codes 0 and 6 lie outside the statuses 1 to 5: the forecast year and the working state keep the
// values set here.
TEST(ProjectHome, UnknownStatusWritesNothing) {
    for (const int status : {0, 6}) {
        EngineFixture f;
        Rates(f.plan);
        f.plan.HomeStatus = status;
        f.forecast[1].Property = 100000;
        f.working.MortgagePrincipal = 7;
        f.forecast[2].Property = 3;
        engine::ProjectHome(f.context, 2);
        EXPECT_EQ(f.forecast[2].Property, 3) << "status " << status;
        EXPECT_EQ(f.working.MortgagePrincipal, 7) << "status " << status;
    }
}

}  // namespace

// The assets page: what its read adds to the table, its update and its home status button.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/pages/data/setup_pages_fixture.hpp"

namespace {

using namespace pages;
using pages_test::SetupPagesTest;

TEST_F(SetupPagesTest, TheAssetsReadRaisesTheDebtPaymentButNeverLowersIt) {
    Tf6assets& page = Open(planner.f6assets());
    p.DebtPayment = 100;
    page.Edit4.UserType("5,000");
    page.Edit6.UserType("0");  // no years left: the whole debt is this year's payment
    page.Edit1.UserType("$20,000");
    page.Find<ui::MenuItem>("Update1")->UserClick();
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(p.DebtPayment, 5000);
    EXPECT_EQ(page.Edit8.Text(), "$15,000") << "net worth without a home";

    page.Edit4.UserType("1000");
    EXPECT_TRUE(Choose(page, "Income1"));
    EXPECT_EQ(p.DebtPayment, 5000);
}

TEST_F(SetupPagesTest, ARefusedAssetsUpdateStillShowsTheNetWorthOfTheValuesStored) {
    p.TaxDeferredBalance = 3000;
    p.CurrentDebt = 1500;
    p.HomeStatus = 2;
    p.HomeValue = 100000;
    p.MortgageBalance = 60000;
    Tf6assets& page = Open(planner.f6assets());
    p.DebtPayment = 0;
    page.Edit1.UserType("7000");
    page.Edit2.UserType("(5)");
    ExpectBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    page.Find<ui::MenuItem>("Update1")->UserClick();
    EXPECT_EQ(p.TaxableBalance, 7000);
    EXPECT_EQ(p.TaxDeferredBalance, 3000);
    EXPECT_EQ(p.DebtPayment, 0);
    // The new 7000, the kept 3000 and the home's 100000 - 60000, less the debt of 1500.
    EXPECT_EQ(page.Edit8.Text(), "$48,500");
}

// The button reads the page first: a bad entry keeps the page with the message, and balances
// typed there are in the plan when the home status page opens.
TEST_F(SetupPagesTest, TheHomeStatusButtonIsAValidatedExitAndTheReturnKeepsPreviousPage) {
    p.TaxableBalance = 1000;
    p.TaxDeferredBalance = 2000;
    Tf6assets& page = Open(planner.f6assets());
    planner.State.PreviousPage = GraphPageNumber;
    page.Edit1.UserType("$31,000");
    page.Edit2.UserType("4.5");
    ExpectBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    page.Button1.UserClick();
    EXPECT_EQ(Showing(), &page);
    EXPECT_EQ(planner.State.PreviousPage, GraphPageNumber);

    page.Edit2.UserType("52,000");
    page.Button1.UserClick();
    EXPECT_EQ(Showing(), &planner.f17assets());
    EXPECT_EQ(planner.State.PreviousPage, AssetsPageNumber);
    EXPECT_EQ(p.TaxableBalance, 31000);
    EXPECT_EQ(p.TaxDeferredBalance, 52000);
    planner.f17assets().Find<ui::MenuItem>("Return1")->UserClick();
    EXPECT_EQ(Showing(), &page);
    EXPECT_EQ(planner.State.PreviousPage, AssetsPageNumber);
    EXPECT_EQ(page.Edit2.Text(), "$52,000");
}

TEST_F(SetupPagesTest, ANetWorthBeyondSixtyFourBitsEndsTheCommandWithTheOverflowError) {
    // The pages take no such amount; a plan file can hold one.
    p.HomeStatus = 2;
    p.HomeValue = INT64_MAX;
    p.MortgageBalance = p.TaxableBalance = p.TaxDeferredBalance = p.CurrentDebt = 0;
    Tf6assets& page = Open(planner.f6assets());
    page.Edit1.UserType("1");
    run.Messages.Expect(ui::MessageKind::Error, "Integer overflow", ui::MessageButton::OK);
    EXPECT_FALSE(Choose(page, "Graph1"));
    EXPECT_EQ(run.Messages.Pending(), 0u);
}

}  // namespace

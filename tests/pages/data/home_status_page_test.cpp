// The home status page: the layout of each status, the slots that carry typed texts across
// status changes, the read with its clearings and derived values, and the queued fill.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

// For each status, the slot of Edit1 .. Edit9 (0: hidden).
constexpr std::array<std::array<int, 9>, 5> SlotsOfStatus = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 9},
    {0, 0, 1, 2, 3, 4, 0, 0, 0},
    {0, 0, 5, 6, 7, 8, 0, 0, 9},
    {1, 2, 3, 4, 5, 6, 7, 8, 0},
    {1, 2, 3, 4, 0, 5, 0, 9, 0},
}};

class HomeStatusPageTest : public testing::Test {
  protected:
    // run is declared first, so it exists before planner, page and p bind to it.
    HomeStatusPageTest() : planner(run.Planner()), page(planner.f17assets()), p(planner.Plan) {}

    // As the assets page opens it, and the message loop's next turn.
    void Open() {
        planner.f6assets().LeaveTo(HomeStatusPageNumber);
        // The page's fill is queued, so the edits show the plan only after the posted calls run.
        run.App.RunPostedCalls();
    }
    // The radio buttons are named RadioButton1 to RadioButton5 after the status they select.
    ui::RadioButton& Button(int status) {
        return *page.Find<ui::RadioButton>("RadioButton" + std::to_string(status));
    }
    // Rows count from 1, while page.Edits is indexed from 0.
    ui::Edit& Edit(int row) { return *page.Edits[static_cast<std::size_t>(row - 1)]; }
    // Besides listing the visible rows in order, this checks that each edit shows exactly when its
    // label does.
    std::vector<int> VisibleRows() {
        std::vector<int> rows;
        for (int row = 1; row <= 9; ++row) {
            EXPECT_EQ(Edit(row).Visible(), page.Labels[row - 1]->Visible()) << row;
            if (Edit(row).Visible()) rows.push_back(row);
        }
        return rows;
    }
    // A refused read leaves the page shown, so the result tells whether the Return item accepted
    // the rows.
    bool Return() {
        page.Find<ui::MenuItem>("Return1")->UserClick();
        return !page.Visible();
    }
    void ExpectError() {
        run.ExpectPageBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    }

    HeadlessPlanner run;
    Planner& planner;
    Tf17assets& page;
    plan::Plan& p;
};

TEST_F(HomeStatusPageTest, EachStatusShowsItsRowsCaptionsAndInstructions) {
    const struct {
        std::vector<int> rows;
        const char* firstCaption;
        const char* memoStart;
        bool inflationNote;
    } layouts[] = {
        {{9},
         "Annual Rent.....................................................",
         "INSTRUCTIONS\r\nThe \"rent\" item has been selected above.",
         false},
        {{3, 4, 5, 6},
         "Current Market Value of Home.............................",
         "INSTRUCTIONS\r\nThe \"own\" item has been selected above.",
         true},
        {{3, 4, 5, 6, 9},
         "Number of Years before Home Purchase.......................",
         "INSTRUCTION\r\nThe \"rent but expect to buy\" item has been selected above.",
         true},
        {{1, 2, 3, 4, 5, 6, 7, 8},
         "Market Value of Home Current Dollars..................",
         "INSTRUCTIONS\r\nThe \"own but expect to sell and buy again\" item has been selected "
         "above.",
         true},
        {{1, 2, 3, 4, 6, 8},
         "Market Value of Home Current Dollars..................",
         "INSTRUCTION\r\nThe \"Own but expect to rent\" item has been selected above.",
         true},
    };
    for (int status = 1; status <= 5; ++status) {
        SCOPED_TRACE(status);
        const auto& layout = layouts[status - 1];
        p.HomeStatus = status;
        Open();
        // The page checks the button of the plan's status.
        EXPECT_TRUE(Button(status).Checked());
        EXPECT_EQ(VisibleRows(), layout.rows);
        EXPECT_EQ(page.Labels[layout.rows[0] - 1]->Caption(), layout.firstCaption);
        for (int row = 1; row <= 9; ++row) {
            if (!Edit(row).Visible()) {
                // A hidden row's label has an empty caption.
                EXPECT_EQ(page.Labels[row - 1]->Caption(), "") << row;
            }
        }
        const std::string& memo = page.Memo1.Text();
        // rfind at position 0 returns 0 only when the memo starts with the expected text.
        EXPECT_EQ(memo.rfind(layout.memoStart, 0), 0u);
        // The inflation note appears under every status except rent.
        EXPECT_EQ(memo.find("AUTOMATIC ADJUSTMENTS\r\nNote the program automatically adjusts") !=
                      std::string::npos,
                  layout.inflationNote);
        EXPECT_NE(memo.find("\r\n\r\nNUMBER FORMAT\r\n"), std::string::npos);
        EXPECT_TRUE(memo.ends_with("to go back to the previous page."));
        // Hiding before the next status lets Open show the page and fill it anew.
        page.Hide();
    }
}

// Each caption stands beside the edit it names, the rows top to bottom, the rent row between
// rows 1 and 2, all above the instructions.
TEST_F(HomeStatusPageTest, EachLabelStandsBesideItsEditTopToBottom) {
    const int screenOrder[] = {1, 9, 2, 3, 4, 5, 6, 7, 8};
    // Each label must stand strictly lower than the one before it in screen order.
    int above = 0;
    for (int row : screenOrder) {
        SCOPED_TRACE(row);
        const ui::Label& label = *page.Labels[static_cast<std::size_t>(row - 1)];
        const int middle = Edit(row).Top() + Edit(row).Height() / 2;
        EXPECT_GT(middle, label.Top()) << "beside its label";
        EXPECT_LT(middle, label.Top() + label.Height()) << "beside its label";
        EXPECT_GT(label.Top(), above) << "below the row above";
        above = label.Top();
    }
    // Edit8 is the lowest row, so the memo must start below it.
    EXPECT_GT(page.Memo1.Top(), Edit(8).Top() + Edit(8).Height());
}

TEST_F(HomeStatusPageTest, TheFillShowsThePlansValuesInTheStatussRows) {
    p.HomeStatus = 4;
    p.HomeValue = 250000;
    p.HomeTax = 3000;
    p.MortgageBalance = 1234567;
    p.MortgageYears = 22;
    p.YearsToMove = 7;
    p.NewHomePrice = 400000;
    p.NewMortgage = 0;
    p.NewHomeTax = 5000;
    p.PlanFileName = "Ours";
    Open();
    // Money rows show dollars with separators, and the two year rows (4 and 5) show plain numbers.
    const char* expected[] = {"$250,000", "$3,000",   "$1,234,567", "22",
                              "7",        "$400,000", "$0",         "$5,000"};
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(Edit(row).Text(), expected[row - 1]) << row;
    // "Ours" has no dot, so the name part is empty, as on the expense page.
    EXPECT_EQ(page.Caption(), "Assets - Home Status Page [  ]");
}

TEST_F(HomeStatusPageTest, TypedTextsFollowTheirSlotsAcrossEveryChangeAndBack) {
    // Every kind of text a user may type; nothing is parsed at a switch.
    const std::array<std::string, 9> typed = {"$250,000",
                                              "  3 000)",
                                              "(-12)",
                                              "0x1F",
                                              std::string(10000, '7'),
                                              "abc",
                                              "€ 5",
                                              "",
                                              "1234567890123456789012345"};
    p.HomeStatus = 1;
    Open();
    // Slots are shared across statuses: slot 1 is Edit3 under own and Edit1 under sell-and-buy,
    // and the rent text in slot 9 sits in Edit9 under rent but in Edit8 under own-then-rent.
    for (int status : {1, 2, 3, 4, 5}) {
        Button(status).UserClick();
        for (int row = 1; row <= 9; ++row) {
            const int slot = SlotsOfStatus[status - 1][row - 1];
            if (slot != 0) Edit(row).UserType(typed[slot - 1]);
        }
    }
    // Own's four texts stand in rows 1 to 4 of the sale and back in rows 3 to 6.
    Button(2).UserClick();
    EXPECT_EQ(Edit(3).Text(), typed[0]);
    // The sequence covers every status and steps in both directions, repeated five times.
    for (int round = 0; round < 5; ++round) {
        for (int status : {1, 2, 3, 4, 5, 4, 3, 2, 1, 5}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", status " << status);
            Button(status).UserClick();
            // Each click stores its status in the plan at once.
            EXPECT_EQ(p.HomeStatus, status);
            for (int row = 1; row <= 9; ++row) {
                const int slot = SlotsOfStatus[status - 1][row - 1];
                if (slot != 0) {
                    EXPECT_EQ(Edit(row).Text(), typed[slot - 1]) << "Edit" << row;
                }
            }
        }
    }
}

TEST_F(HomeStatusPageTest, ClickingTheCheckedStatusChangesNothing) {
    p.HomeStatus = 2;
    Open();
    Edit(3).UserType("typed");
    Button(2).UserClick();
    EXPECT_EQ(Edit(3).Text(), "typed");
    // Slot 1 still holds the fill's "$0" rather than "typed", so clicking the checked button
    // stored nothing.
    EXPECT_EQ(planner.HomeEditSlots[0], "$0") << "no status was left";
}

struct ReadCase {
    const char* name;
    int status;
    std::vector<std::pair<int, const char*>> typed;  // row, text
    bool accepted;
    // Only the eleven home fields are compared.
    plan::Plan expected;  // the home values only
};

// Distinct values from 1 to 11 show which fields a read clears, keeps or derives.
plan::Plan StaleHomeValues() {
    plan::Plan p;
    p.HomeValue = 1;
    p.HomeTax = 2;
    p.MortgageBalance = 3;
    p.MortgageYears = 4;
    p.YearsToMove = 5;
    p.NewHomePrice = 6;
    p.NewMortgage = 7;
    p.NewHomeTax = 8;
    p.AnnualRent = 9;
    p.HousingPayment = 10;
    p.RealEstateTax = 11;
    return p;
}

void SetHomeValues(plan::Plan& p, const plan::Plan& from) {
    p.HomeValue = from.HomeValue;
    p.HomeTax = from.HomeTax;
    p.MortgageBalance = from.MortgageBalance;
    p.MortgageYears = from.MortgageYears;
    p.YearsToMove = from.YearsToMove;
    p.NewHomePrice = from.NewHomePrice;
    p.NewMortgage = from.NewMortgage;
    p.NewHomeTax = from.NewHomeTax;
    p.AnnualRent = from.AnnualRent;
    p.HousingPayment = from.HousingPayment;
    p.RealEstateTax = from.RealEstateTax;
}

void ExpectHomeValues(const plan::Plan& actual, const plan::Plan& expected) {
    EXPECT_EQ(actual.HomeValue, expected.HomeValue);
    EXPECT_EQ(actual.HomeTax, expected.HomeTax);
    EXPECT_EQ(actual.MortgageBalance, expected.MortgageBalance);
    EXPECT_EQ(actual.MortgageYears, expected.MortgageYears);
    EXPECT_EQ(actual.YearsToMove, expected.YearsToMove);
    EXPECT_EQ(actual.NewHomePrice, expected.NewHomePrice);
    EXPECT_EQ(actual.NewMortgage, expected.NewMortgage);
    EXPECT_EQ(actual.NewHomeTax, expected.NewHomeTax);
    EXPECT_EQ(actual.AnnualRent, expected.AnnualRent);
    EXPECT_EQ(actual.HousingPayment, expected.HousingPayment);
    EXPECT_EQ(actual.RealEstateTax, expected.RealEstateTax);
}

// Expected values start from the stale ones, and each case applies only its changes.
plan::Plan With(std::function<void(plan::Plan&)> change) {
    plan::Plan p = StaleHomeValues();
    change(p);
    return p;
}

TEST_F(HomeStatusPageTest, TheReadStoresTheRowsClearsWhatTheStatusDoesNotUseAndDerives) {
    const ReadCase cases[] = {
        {"rent", 1, {{9, "$12,000"}}, true, With([](plan::Plan& e) {
             e.HomeValue = e.HomeTax = e.MortgageBalance = e.MortgageYears = 0;
             e.NewHomePrice = e.NewMortgage = e.NewHomeTax = e.RealEstateTax = 0;
             e.YearsToMove = 1;
             e.AnnualRent = e.HousingPayment = 12000;
         })},
        {"rent refused: cleared all the same", 1, {{9, "12a"}}, false, With([](plan::Plan& e) {
             e.HomeValue = e.HomeTax = e.MortgageBalance = e.MortgageYears = 0;
             e.NewHomePrice = e.NewMortgage = e.NewHomeTax = 0;
             e.YearsToMove = 1;
             e.AnnualRent = 12;
         })},
        {"own, no years left: the whole balance is this year's payment",
         2,
         {{3, "300000"}, {4, "4,000"}, {5, "40,000"}, {6, "0"}},
         true,
         With([](plan::Plan& e) {
             e.HomeValue = 300000;
             e.HomeTax = e.RealEstateTax = 4000;
             e.MortgageBalance = e.HousingPayment = 40000;
             e.MortgageYears = 0;
             e.YearsToMove = 1;
             e.NewHomePrice = e.NewMortgage = e.NewHomeTax = e.AnnualRent = 0;
         })},
        {"own refused: the new home and the rent cleared",
         2,
         {{5, "-1"}},
         false,
         With([](plan::Plan& e) {
             e.HomeValue = 1;
             e.HomeTax = 2;
             e.YearsToMove = 1;
             e.NewHomePrice = e.NewMortgage = e.NewHomeTax = e.AnnualRent = 0;
         })},
        {"rent then buy, no years: one", 3, {{3, "0"}, {9, "900"}}, true, With([](plan::Plan& e) {
             e.HomeValue = e.HomeTax = e.MortgageBalance = e.MortgageYears = 0;
             e.YearsToMove = 1;
             e.AnnualRent = e.HousingPayment = 900;
             e.RealEstateTax = 0;
         })},
        {"own then rent keeps the new home",
         5,
         {{6, "-0"}, {8, "1,500"}},
         false,
         With([](plan::Plan& e) { e.AnnualRent = 1500; })},
        {"own then rent, sale now",
         5,
         {{3, "0"}, {4, "30"}, {6, "0"}},
         true,
         With([](plan::Plan& e) {
             e.MortgageBalance = e.HousingPayment = 0;
             e.MortgageYears = 30;
             e.YearsToMove = 1;
             e.RealEstateTax = 2;
         })},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetHomeValues(p, StaleHomeValues());
        p.HomeStatus = c.status;
        Open();
        for (const auto& [row, text] : c.typed) Edit(row).UserType(text);
        // A refused read's box must be registered before the Return click.
        if (!c.accepted) ExpectError();
        EXPECT_EQ(Return(), c.accepted);
        ExpectHomeValues(p, c.expected);
        EXPECT_EQ(run.Messages.Pending(), 0u);
        // A refused read leaves the page shown, so it is hidden before the next case.
        if (!c.accepted) page.Hide();
    }
}

TEST_F(HomeStatusPageTest, AStatusOutsideOneToFiveFillsOnlyTheCaptionAndReadsNothing) {
    p.HomeStatus = 2;
    Open();
    // Leaving for status 4 fills Edit1 with slot 1, the "$0" that the own fill showed.
    Button(4).UserClick();
    page.Hide();
    ASSERT_EQ(p.HomeStatus, 4);
    p.HomeStatus = 7;
    p.HomeValue = 123;
    Open();
    // Status 7 checks none of the buttons.
    for (int status = 1; status <= 5; ++status) EXPECT_FALSE(Button(status).Checked()) << status;
    EXPECT_EQ(Edit(1).Text(), "$0") << "the rows of the status before stay as they were";
    EXPECT_TRUE(Return());
    // The read takes none of the rows, so the plan keeps 123.
    EXPECT_EQ(p.HomeValue, 123);
    EXPECT_EQ(p.HomeStatus, 5) << "no button checked: the hide takes the last status";
}

TEST_F(HomeStatusPageTest, AStatusOutsideOneToFiveStillKeepsTheMoveAYearAwayAndTheHomeIsSold) {
    // As a plan file can hold them: a status the page does not know and no year of the move.
    p.HomeStatus = 7;
    p.YearsToMove = 0;
    p.HomeValue = 300000;
    p.MortgageBalance = 0;
    Open();
    // The hide turns the unknown status into 5 and the move year 0 into 1.
    EXPECT_TRUE(Return());
    EXPECT_EQ(p.HomeStatus, 5);
    EXPECT_EQ(p.YearsToMove, 1);
    run.Recalculate();
    const plan::Forecast& forecast = run.Forecast();
    // Forecast entry 1 still holds the home; by entry 2 it is sold, and its proceeds raise the
    // taxable amount.
    EXPECT_GT(forecast[1].Property, 0);
    EXPECT_EQ(forecast[2].Property, 0) << "sold in the year of the move";
    EXPECT_GT(forecast[2].Taxable, forecast[1].Taxable) << "the sale's proceeds";
    EXPECT_TRUE(run.Shown().empty());
}

// The About page's hide makes the unknown status 5, but the page still shows no row: the read
// takes none, so the hidden rows' design texts do not wipe the plan's home values.
TEST_F(HomeStatusPageTest, AStatusOutsideOneToFiveTakenThroughAboutKeepsTheHomeValues) {
    p.HomeStatus = 7;
    p.HomeValue = 250000;
    p.HomeTax = 3000;
    p.MortgageBalance = 90000;
    p.AnnualRent = 9000;
    Open();
    // The About trip leaves and returns through the queued fill. The status is still 7 afterwards,
    // so no row shows.
    page.Find<ui::MenuItem>("About1")->UserClick();
    planner.f20about().Return1.UserClick();
    run.App.RunPostedCalls();
    EXPECT_EQ(VisibleRows(), std::vector<int>{});
    EXPECT_TRUE(Return());
    EXPECT_EQ(p.HomeStatus, 5);
    EXPECT_EQ(p.HomeValue, 250000);
    EXPECT_EQ(p.HomeTax, 3000);
    EXPECT_EQ(p.MortgageBalance, 90000);
    EXPECT_EQ(p.AnnualRent, 9000);
}

TEST_F(HomeStatusPageTest, AnAboutRoundTripKeepsWhatWasTypedAndTheHideTakesTheButton) {
    p.HomeStatus = 1;
    p.AnnualRent = 500;
    Open();
    // The button click alone sets the status to 3, before anything is read.
    Button(3).UserClick();
    Edit(9).UserType("typed rent");
    page.Find<ui::MenuItem>("About1")->UserClick();
    EXPECT_EQ(p.HomeStatus, 3);
    EXPECT_EQ(planner.State.PreviousPage, HomeStatusPageNumber);
    // Returning from About and running the posted calls brings the page back without refilling the
    // typed rent.
    planner.f20about().Return1.UserClick();
    run.App.RunPostedCalls();
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(Edit(9).Text(), "typed rent");
    EXPECT_EQ(p.AnnualRent, 500) << "About does not read the page";
}

}  // namespace

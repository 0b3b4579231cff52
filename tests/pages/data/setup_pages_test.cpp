// The income, assets and assumptions pages: what their reads add to the table, and where their
// exits lead afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "planner/pages/pages.hpp"
#include "planner/plan/number_text.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

// Each test starts from a two-person plan in calendar year 2024, with ages 40 and 38. The income
// cases below rely on these ages: an employment age is defaulted to the person's current age, so
// 40 for person 1 and 38 for person 2.
class SetupPagesTest : public testing::Test {
  protected:
    // Members are built in declaration order: run first, then planner, then p. So run.Planner()
    // exists before either reference binds to it, and moving the fields above run would bind them
    // to an unbuilt object.
    SetupPagesTest() : planner(run.Planner()), p(planner.Plan) {
        p.Age1 = 40;
        p.Age2 = 38;
        p.SecondPerson = true;
        p.CalendarYear = 2024;
    }
    // Enters a page the way a menu does, by leaving the graph page toward the page's number, so
    // the page gets the same fill a user sees. It returns the same page so a call can be chained
    // on it.
    template <class PageT>
    PageT& Open(PageT& page) {
        planner.f1graph().LeaveTo(page.Number());
        return page;
    }
    // Returns true when clicking the named item hid the page, so the read was accepted or the exit
    // went ahead anyway. False means the page stayed up, as after a refused read that blocks the
    // exit.
    bool Choose(Page& page, const char* item) {
        page.Find<ui::MenuItem>(item)->UserClick();
        return !page.Visible();
    }
    // Returns the first visible window in the planner's list, or nullptr when none shows.
    Page* Showing() const {
        for (Page* window : planner.Windows())
            if (window->Visible()) return window;
        return nullptr;
    }
    // Queues the box the next step must raise and the button the test answers it with, OK by
    // default. The box must be queued before the action that raises it.
    void ExpectBox(Page& page, ui::MessageKind kind, const std::string& text,
                   ui::MessageButton answer = ui::MessageButton::OK) {
        run.ExpectPageBox(page, kind, text, answer);
    }

    HeadlessPlanner run;
    Planner& planner;
    plan::Plan& p;
};

// Information text the income page raises after a read had to fill in a missing age.
const std::string AgesNotice =
    "You have entered an income item\r\nwhich required the program to\r\nautomatically update an "
    "age on\r\non the personal page. You may\r\nwant to check the personal page\r\nto see if you "
    "agree with the\r\ndefault ages selected.";

// Each case clears every age and income first, so the one typed amount is the only thing needing
// an age. The accepted read then sets that age and raises the notice. The first exit is redirected
// to the personal page, whichever item was chosen. A second exit goes where its item says.
TEST_F(SetupPagesTest, AnIncomeThatNeedsAnAgeSetsItAndTheExitLeadsOnceToThePersonalPage) {
    struct Case {
        const char* name;
        const char* edit;
        // Member pointer to the Plan age that the case checks after the read.
        rtl::Integer plan::Plan::*age;
        rtl::Integer expected;
    };
    const Case cases[] = {
        {"salary sets the employment age", "Edit2", &plan::Plan::EmploymentAge1, 40},
        {"salary sets the retirement age", "Edit2", &plan::Plan::RetirementAge1, 65},
        {"a contribution alone does too", "Edit3", &plan::Plan::EmploymentAge1, 40},
        {"pension", "Edit4", &plan::Plan::PensionAge1, 65},
        {"Social Security", "Edit5", &plan::Plan::SocialSecurityAge1, 65},
        {"person 2's salary", "Edit7", &plan::Plan::EmploymentAge2, 38},
        {"person 2's Social Security", "Edit10", &plan::Plan::SocialSecurityAge2, 65},
    };
    Tf5income& page = planner.f5income();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All eight age fields are reset through member pointers, so no earlier case's defaulted
        // age stays behind.
        for (auto age : {&plan::Plan::EmploymentAge1, &plan::Plan::RetirementAge1,
                         &plan::Plan::PensionAge1, &plan::Plan::SocialSecurityAge1,
                         &plan::Plan::EmploymentAge2, &plan::Plan::RetirementAge2,
                         &plan::Plan::PensionAge2, &plan::Plan::SocialSecurityAge2})
            p.*age = 0;
        p.Salary1 = p.TaxDeferredContribution1 = p.Pension1 = p.SocialSecurity1 = 0;
        p.Salary2 = p.TaxDeferredContribution2 = p.Pension2 = p.SocialSecurity2 = 0;
        // A dollar sign and a thousands comma are accepted by the read.
        Open(page).Find<ui::Edit>(c.edit)->UserType("$1,000");
        ExpectBox(page, ui::MessageKind::Information, AgesNotice);
        EXPECT_TRUE(Choose(page, "Graph1"));
        EXPECT_EQ(p.*c.age, c.expected);
        EXPECT_EQ(Showing(), &planner.f3person());
        EXPECT_EQ(planner.State.PreviousPage, IncomePageNumber);
        // The redirect is used up by the first exit, so the flag is already clear when the
        // personal page shows.
        EXPECT_FALSE(planner.State.AgesDefaulted);
        // The next exit goes to its own page again.
        planner.f3person().Hide();
        Open(page);
        EXPECT_TRUE(Choose(page, "Graph1"));
        EXPECT_EQ(Showing(), &planner.f1graph());
    }
}

// A read refused for one field still stores the others, but defaults no age. Afterwards, an
// accepted read leaves ages that are already set as they are.
TEST_F(SetupPagesTest, ARefusedIncomeReadDefaultsNothingAndAnAgeAlreadySetStays) {
    Tf5income& page = Open(planner.f5income());
    p.RetirementAge1 = 0;
    page.Edit2.UserType("5000");
    // A fractional amount in the contribution field makes the read refuse with the data-entry box.
    page.Edit3.UserType("12.5");
    ExpectBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    EXPECT_FALSE(Choose(page, "Plan1"));
    EXPECT_EQ(p.RetirementAge1, 0);
    EXPECT_EQ(p.Salary1, 5000) << "every other field is stored";

    // With both ages already set nothing needs defaulting, so no notice is queued and the close
    // box leads straight to the graph page.
    p.EmploymentAge1 = 30;
    p.RetirementAge1 = 70;
    page.Hide();
    Open(page).Edit2.UserType("5000");
    page.UserClose();
    EXPECT_EQ(Showing(), &planner.f1graph());
    EXPECT_EQ(p.RetirementAge1, 70);
}

// With SecondPerson false, the person-2 salary row and its label are hidden but still filled, so
// -7 shows as "(-$7)". The exit keeps that amount and defaults no person-2 age.
TEST_F(SetupPagesTest, TheIncomePageHidesThePersonTwoRowsAndKeepsTheirAmounts) {
    p.SecondPerson = false;
    p.Salary2 = -7;  // only a plan file can hold this; the hidden row cannot be corrected
    Tf5income& page = Open(planner.f5income());
    EXPECT_FALSE(page.Edit7.Visible());
    EXPECT_FALSE(page.Find<ui::Label>("Label6")->Visible());
    EXPECT_EQ(page.Edit7.Text(), "(-$7)");
    EXPECT_TRUE(Choose(page, "Graph1"));
    EXPECT_EQ(p.Salary2, -7);
    EXPECT_EQ(p.EmploymentAge2, 0);
}

// A debt of 5,000 with 0 years left gives a payment of 5,000, which replaces the stored 100. Net
// worth is the taxable 20,000 minus the 5,000 debt, so 15,000 with no home. A later debt of 1,000
// would give 1,000, which is below 5,000, so the payment stays.
TEST_F(SetupPagesTest, TheAssetsReadRaisesTheDebtPaymentButNeverLowersIt) {
    Tf6assets& page = Open(planner.f6assets());
    p.DebtPayment = 100;
    page.Edit4.UserType("5,000");
    page.Edit6.UserType("0");  // no years left: the whole debt is this year's payment
    page.Edit1.UserType("$20,000");
    // Update1 reads and refreshes the page without leaving it.
    page.Find<ui::MenuItem>("Update1")->UserClick();
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(p.DebtPayment, 5000);
    EXPECT_EQ(page.Edit8.Text(), "$15,000") << "net worth without a home";

    page.Edit4.UserType("1000");
    EXPECT_TRUE(Choose(page, "Income1"));
    EXPECT_EQ(p.DebtPayment, 5000);
}

// The parenthesized amount in Edit2 is refused, yet Edit1's 7000 is stored and the net-worth box
// is recomputed from whatever is stored. The debt payment stays 0.
TEST_F(SetupPagesTest, ARefusedAssetsUpdateStillShowsTheNetWorthOfTheValuesStored) {
    Tf6assets& page = Open(planner.f6assets());
    p.DebtPayment = 0;
    page.Edit1.UserType("7000");
    page.Edit2.UserType("(5)");
    ExpectBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    page.Find<ui::MenuItem>("Update1")->UserClick();
    EXPECT_EQ(p.TaxableBalance, 7000);
    EXPECT_EQ(p.DebtPayment, 0);
    EXPECT_EQ(page.Edit8.Text(), plan::FormatDollars(p.CurrentNetWorth));
}

// Button1 leads to the home status page only through a read, like any menu exit, and stores the
// assets page's number as PreviousPage.
TEST_F(SetupPagesTest, TheHomeStatusButtonIsAValidatedExitAndTheReturnKeepsPreviousPage) {
    Tf6assets& page = Open(planner.f6assets());
    planner.State.PreviousPage = GraphPageNumber;
    page.Button1.UserClick();
    EXPECT_EQ(Showing(), &planner.f17assets());
    EXPECT_EQ(planner.State.PreviousPage, AssetsPageNumber);
}

// The parse check runs before the year check: "1.5x" raises the data-entry box first. Once it is
// corrected, 2004 raises the year box instead. Here parentheses read as a minus sign, so "(-0.35)"
// stores -0.35 even though the exit is refused.
TEST_F(SetupPagesTest, TheYearChecksFollowTheParseCheck) {
    Tf8assum& page = Open(planner.f8assum());
    page.Edits[0]->UserType("2004");
    page.Edits[3]->UserType("1.5x");
    ExpectBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    EXPECT_FALSE(Choose(page, "Graph1"));
    page.Edits[3]->UserType("(-0.35)");
    ExpectBox(page, ui::MessageKind::Error, "Calendar year can not be less then 2005.");
    EXPECT_FALSE(Choose(page, "Graph1"));
    EXPECT_EQ(p.CalendarYear, 2004) << "the year stays stored";
    EXPECT_EQ(p.RealEstateGrowth, -0.35L);
}

// Changing the year from 2024 to 2026 asks whether to revise the ages. The year is set back to
// 2024 at the end of each pass so the next pass is again a change.
TEST_F(SetupPagesTest, AChangedYearAsksWhetherToReviseTheAges) {
    const std::string question =
        "You have changed the current year. This\r\nmay have affected the current ages on\r\nthe "
        "personal page. Would you like revise\r\nthem now?";
    Tf8assum& page = planner.f8assum();
    // From a menu: Yes leads to the personal data page, No to the exit's own page.
    for (auto [answer, shown] : {std::pair{ui::MessageButton::Yes, PersonPageNumber},
                                 std::pair{ui::MessageButton::No, PlanPageNumber}}) {
        Open(page).Edits[0]->UserType("2026");
        ExpectBox(page, ui::MessageKind::Information, question, answer);
        EXPECT_TRUE(Choose(page, "Plan1"));
        EXPECT_EQ(Showing(), &planner.PageWindow(shown));
        EXPECT_FALSE(planner.State.ReviseAges);
        Showing()->Hide();
        p.CalendarYear = 2024;
    }
    // From the close box: Yes keeps the page; the next refused menu read goes to the ages.
    Open(page).Edits[0]->UserType("2026");
    ExpectBox(page, ui::MessageKind::Information, question, ui::MessageButton::Yes);
    page.UserClose();
    EXPECT_TRUE(page.Visible());
    EXPECT_TRUE(planner.State.ReviseAges);
    page.Edits[1]->UserType("x");
    ExpectBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    EXPECT_TRUE(Choose(page, "Assets1"));
    EXPECT_EQ(Showing(), &planner.f3person());
    EXPECT_FALSE(planner.State.ReviseAges);
}

// Default fills the boxes with the default rates and the plan's stored year, 2024 rather than the
// typed 2030, and resets YearBeforeEdit to match. About leaves without reading, so InflationRate
// keeps its 9: Default wrote only to the boxes.
TEST_F(SetupPagesTest, DefaultShowsTheDefaultRatesAndThePlansYearAndStoresNothing) {
    p.InflationRate = 9;
    Tf8assum& page = Open(planner.f8assum());
    page.Edits[0]->UserType("2030");
    page.Find<ui::MenuItem>("Default1")->UserClick();
    std::vector<std::string> shown;
    for (ui::Edit* edit : page.Edits) shown.push_back(edit->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"2024", "2.50", "6.00", "1.50", "1.50", "3.00",
                                               "1.00", "1.00", "0.00", "0.00", "10.0"}));
    EXPECT_EQ(page.YearBeforeEdit, 2024);
    page.Find<ui::MenuItem>("About1")->UserClick();
    EXPECT_EQ(p.InflationRate, 9);
}

// With HomeStatus 2 and HomeValue at INT64_MAX, adding the typed 1 goes past 64 bits. The exit
// ends with the overflow box and the page stays up. Pending of 0 confirms that the queued box was
// actually raised.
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

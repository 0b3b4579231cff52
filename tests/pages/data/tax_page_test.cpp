// The taxes page: its one- and two-person layouts, the filing-status buttons with the total they
// renew, the read that takes the payroll taxes from the salaries, and the ways out of the page
// when only rows nobody can type into hold what a read cannot take.
#include <gtest/gtest.h>

#include <string>

#include "planner/pages/pages.hpp"
#include "planner/plan/number_text.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

class TaxPageTest : public testing::Test {
  protected:
    TaxPageTest() : planner(run.Planner()), page(planner.f7tax()), p(planner.Plan) {
        p.Name1 = "Ann";
        p.Name2 = "Bob";
        p.Age1 = 40;
        p.EmploymentAge1 = 40;
        p.Salary1 = 50000;
        p.Age2 = 38;
        p.EmploymentAge2 = 0;
        p.FederalTax1 = 4000;
        p.StateTax1 = 1000;
        p.FederalTax2 = 3000;
        p.StateTax2 = 500;
    }
    // As a Setup menu opens it, and the message loop's next turn.
    void Open(bool secondPerson, int filingStatus) {
        p.SecondPerson = secondPerson;
        p.FilingStatus = filingStatus;
        planner.f1graph().LeaveTo(TaxPageNumber);
        run.App.RunPostedCalls();
    }
    bool Shown(const char* name) { return page.Find<ui::Control>(name)->Visible(); }

    HeadlessPlanner run;
    Planner& planner;
    Tf7tax& page;
    plan::Plan& p;
};

TEST_F(TaxPageTest, OnePersonShowsOnlyTheFirstPersonsRowsAndOneChoice) {
    Open(false, 1);
    EXPECT_TRUE(page.RadioButton1.Checked());
    EXPECT_TRUE(page.RadioButton1.Enabled());
    for (auto* button : {&page.RadioButton2, &page.RadioButton3, &page.RadioButton4})
        EXPECT_FALSE(button->Enabled());
    for (const char* name : {"Label1", "Edit1", "Label4", "Edit4", "Label11", "Edit9", "Label10"})
        EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"Label9", "Label5", "Edit5", "Label8", "Edit8"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(page.Label10.Caption(), "Ann");
    EXPECT_EQ(page.Caption(), "FICA Income Tax Page [ JohnSmith ]");
    // The payroll taxes come from the salary before the fill shows them.
    EXPECT_EQ(page.Edit3.Text(), plan::FormatDollars(p.SocialSecurityTax1));
    EXPECT_NE(p.SocialSecurityTax1, 0);
    EXPECT_EQ(page.Edit9.Text(), plan::FormatDollars(p.TotalTaxes));
}

TEST_F(TaxPageTest, TwoPersonsChooseAmongThreeAndJointFilingHidesTheSecondIncomeTaxes) {
    Open(true, 3);
    EXPECT_FALSE(page.RadioButton1.Enabled());
    EXPECT_TRUE(page.RadioButton3.Checked());
    const rtl::Money payroll = p.SocialSecurityTax1 + p.MedicareTax1;
    EXPECT_EQ(page.Edit9.Text(), plan::FormatDollars(4000 + 1000 + 3000 + 500 + payroll));

    page.RadioButton2.UserClick();
    EXPECT_EQ(p.FilingStatus, 2);
    for (const char* name : {"Label5", "Edit5", "Label6", "Edit6"}) EXPECT_FALSE(Shown(name));
    for (const char* name : {"Label9", "Label7", "Edit7", "Label8", "Edit8"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_EQ(page.Edit9.Text(), plan::FormatDollars(4000 + 1000 + payroll));

    page.RadioButton4.UserClick();
    EXPECT_EQ(p.FilingStatus, 4);
    EXPECT_TRUE(Shown("Edit5"));
    EXPECT_EQ(page.Edit9.Text(), plan::FormatDollars(4000 + 1000 + 3000 + 500 + payroll));
}

TEST_F(TaxPageTest, AFillUnderJointFilingAlwaysEndsWithTheSecondIncomeTaxesHidden) {
    Open(true, 2);
    page.RadioButton3.UserClick();
    page.LeaveTo(GraphPageNumber);
    p.FilingStatus = 2;
    planner.f1graph().LeaveTo(TaxPageNumber);
    run.App.RunPostedCalls();
    EXPECT_TRUE(page.RadioButton2.Checked());
    EXPECT_FALSE(Shown("Edit5"));
    // Selected already, the button is selected again with its effect.
    page.LeaveTo(GraphPageNumber);
    planner.f1graph().LeaveTo(TaxPageNumber);
    page.Edit5.Show();
    run.App.RunPostedCalls();
    EXPECT_FALSE(Shown("Edit5"));
}

TEST_F(TaxPageTest, AFilingStatusOutsideOneToFourSelectsTheLastAndTheHideStoresIt) {
    for (int stored : {0, 9}) {
        SCOPED_TRACE(stored);
        Open(true, stored);
        EXPECT_TRUE(page.RadioButton4.Checked());
        // About leaves unread, and the hide still takes the buttons into the plan.
        page.Edit1.UserType("77");
        page.Find<ui::MenuItem>("About1")->UserClick();
        EXPECT_EQ(p.FilingStatus, 4);
        EXPECT_EQ(p.FederalTax1, 4000);
        planner.f20about().Hide();
    }
}

TEST_F(TaxPageTest, AnAboutRoundTripKeepsWhatWasTypedUnread) {
    Open(true, 3);
    page.Edit1.UserType("12x");
    page.RadioButton4.UserClick();
    page.Find<ui::MenuItem>("About1")->UserClick();
    planner.f20about().Return1.UserClick();
    run.App.RunPostedCalls();
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(page.Edit1.Text(), "12x");
    EXPECT_TRUE(page.RadioButton4.Checked());
    EXPECT_EQ(p.FederalTax1, 4000);
    EXPECT_TRUE(run.Shown().empty());
}

TEST_F(TaxPageTest, TheReadTakesThePayrollTaxesFromTheSalariesAndRefusesWhatItCannotRead) {
    Open(true, 4);
    const rtl::Money socialSecurity = p.SocialSecurityTax1;
    page.Edit3.SetText("$1");  // a payroll row reads, and gives way to the salary
    page.Edit2.UserType("1,500");
    page.Edit6.UserType("(200)");
    p.Salary2 = 30000;
    p.EmploymentAge2 = p.Age2;
    run.ExpectPageBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    page.Find<ui::MenuItem>("Update1")->UserClick();
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(p.StateTax1, 1500);
    EXPECT_EQ(p.StateTax2, 500) << "a parenthesis is refused and leaves the value";
    EXPECT_EQ(p.SocialSecurityTax1, socialSecurity);
    EXPECT_NE(p.SocialSecurityTax2, 0);
    EXPECT_EQ(page.Edit9.Text(), plan::FormatDollars(p.TotalTaxes)) << "renewed though refused";
    EXPECT_EQ(page.Edit7.Text(), "$0") << "the payroll rows change only at the next fill";

    page.Edit6.UserType("200");
    page.Find<ui::MenuItem>("Graph1")->UserClick();
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(planner.State.PreviousPage, TaxPageNumber);
    EXPECT_EQ(run.Messages.Pending(), 0u);
}

// Two plans a file can hold: one person whose hidden person-2 income tax is negative, and a
// negative salary, whose payroll taxes the page works out and shows read-only.
TEST_F(TaxPageTest, EveryWayOutLeavesWhenOnlyRowsNobodyCanTypeIntoHoldNegativeAmounts) {
    struct Road {
        const char* item;  // none: the close box
        int target;
    };
    const Road roads[] = {
        {"PersonalData1", PersonPageNumber},
        {"Assets1", AssetsPageNumber},
        {"Income1", IncomePageNumber},
        {"Expenses1", ExpensePageNumber},
        {"Assumptions1", AssumptionsPageNumber},
        {"Graph1", GraphPageNumber},
        {"Plan1", PlanPageNumber},
        {nullptr, GraphPageNumber},
    };
    for (const bool negativeSalary : {false, true}) {
        SCOPED_TRACE(negativeSalary ? "negative salary" : "hidden person-2 tax");
        const auto open = [&] {
            if (negativeSalary) {
                p.Salary1 = -5000;
                p.FederalTax2 = 3000;
                Open(true, 4);
                ASSERT_EQ(page.Edit3.Text(), "(-$310)");
            } else {
                p.FederalTax2 = -120;
                Open(false, 1);
                ASSERT_EQ(page.Edit5.Text(), "(-$120)");
                ASSERT_FALSE(Shown("Edit5"));
            }
        };
        for (const Road& road : roads) {
            SCOPED_TRACE(road.item ? road.item : "close box");
            open();
            if (road.item) {
                page.Find<ui::MenuItem>(road.item)->UserClick();
            } else {
                page.UserClose();
            }
            run.App.RunPostedCalls();
            EXPECT_FALSE(page.Visible());
            Page& target = planner.PageWindow(road.target);
            EXPECT_TRUE(target.Visible());
            target.Hide();
        }
        // About leaves unread and returns to the page, which is then left as any other.
        open();
        page.Find<ui::MenuItem>("About1")->UserClick();
        planner.f20about().Return1.UserClick();
        run.App.RunPostedCalls();
        EXPECT_TRUE(page.Visible());
        page.UserClose();
        EXPECT_TRUE(planner.f1graph().Visible());
        EXPECT_EQ(negativeSalary ? p.Salary1 : p.FederalTax2, negativeSalary ? -5000 : -120);
    }
    EXPECT_TRUE(run.Shown().empty());
}

}  // namespace

// The income page: the ages an entered income needs, the exit that leads once to the personal
// data page afterwards, and the person 2 rows it hides.
#include <gtest/gtest.h>

#include <string>

#include "tests/pages/data/setup_pages_fixture.hpp"

namespace {

using namespace pages;
using pages_test::SetupPagesTest;

// The full text of the information box that an income needing an age raises, compared whole, line
// breaks included.
const std::string AgesNotice =
    "You have entered an income item\r\nwhich required the program to\r\nautomatically update an "
    "age on\r\non the personal page. You may\r\nwant to check the personal page\r\nto see if you "
    "agree with the\r\ndefault ages selected.";

// For each income edit of either person, typing an amount into a plan with no ages and no incomes
// sets one age, raises the notice, and sends the first Graph1 exit to the personal page instead.
TEST_F(SetupPagesTest, AnIncomeThatNeedsAnAgeSetsItAndTheExitLeadsOnceToThePersonalPage) {
    // Each case names the edit typed into, the plan age it should set, and the value that age
    // holds after the exit.
    struct Case {
        const char* name;
        const char* edit;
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
        {"person 2's salary sets the retirement age", "Edit7", &plan::Plan::RetirementAge2, 65},
        {"person 2's contribution alone", "Edit8", &plan::Plan::EmploymentAge2, 38},
        {"person 2's pension", "Edit9", &plan::Plan::PensionAge2, 65},
        {"person 2's Social Security", "Edit10", &plan::Plan::SocialSecurityAge2, 65},
    };
    Tf5income& page = planner.f5income();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every age and income is zeroed before each case, so an age left over from an earlier
        // case cannot make the default unnecessary.
        for (auto age : {&plan::Plan::EmploymentAge1, &plan::Plan::RetirementAge1,
                         &plan::Plan::PensionAge1, &plan::Plan::SocialSecurityAge1,
                         &plan::Plan::EmploymentAge2, &plan::Plan::RetirementAge2,
                         &plan::Plan::PensionAge2, &plan::Plan::SocialSecurityAge2})
            p.*age = 0;
        p.Salary1 = p.TaxDeferredContribution1 = p.Pension1 = p.SocialSecurity1 = 0;
        p.Salary2 = p.TaxDeferredContribution2 = p.Pension2 = p.SocialSecurity2 = 0;
        // The amount is typed in the pages' dollar form, "$1,000".
        Open(page).Find<ui::Edit>(c.edit)->UserType("$1,000");
        ExpectBox(page, ui::MessageKind::Information, AgesNotice);
        EXPECT_TRUE(Choose(page, "Graph1"));
        EXPECT_EQ(p.*c.age, c.expected);
        // The exit asked for the graph page but lands on the personal page.
        EXPECT_EQ(Showing(), &planner.f3person());
        EXPECT_EQ(planner.State.PreviousPage, IncomePageNumber);
        // The flag is cleared by that detour, which is why the second Graph1 exit below reaches
        // the graph page.
        EXPECT_FALSE(planner.State.AgesDefaulted);
        // The next exit goes to its own page again.
        planner.f3person().Hide();
        Open(page);
        EXPECT_TRUE(Choose(page, "Graph1"));
        EXPECT_EQ(Showing(), &planner.f1graph());
    }
}

// An unreadable contribution, "12.5", refuses the exit with the data entry error, yet the salary
// read beside it is stored and no age is defaulted; a later read with ages already set leaves them
// alone.
TEST_F(SetupPagesTest, ARefusedIncomeReadDefaultsNothingAndAnAgeAlreadySetStays) {
    Tf5income& page = Open(planner.f5income());
    p.RetirementAge1 = 0;
    page.Edit2.UserType("5000");
    page.Edit3.UserType("12.5");
    ExpectBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    EXPECT_FALSE(Choose(page, "Plan1"));
    EXPECT_EQ(p.RetirementAge1, 0);
    EXPECT_EQ(p.Salary1, 5000) << "every other field is stored";

    // Both ages are nonzero here, so the salary typed next has nothing to default.
    p.EmploymentAge1 = 30;
    p.RetirementAge1 = 70;
    page.Hide();
    Open(page).Edit2.UserType("5000");
    // Closing the window reads the page like an exit and shows the graph page.
    page.UserClose();
    EXPECT_EQ(Showing(), &planner.f1graph());
    EXPECT_EQ(p.RetirementAge1, 70);
}

// Without a second person, the person 2 edit and its label are hidden, but the hidden amount is
// still filled and survives the read unchanged.
TEST_F(SetupPagesTest, TheIncomePageHidesThePersonTwoRowsAndKeepsTheirAmounts) {
    p.SecondPerson = false;
    p.Salary2 = -7;  // only a plan file can hold this; the hidden row cannot be corrected
    Tf5income& page = Open(planner.f5income());
    EXPECT_FALSE(page.Edit7.Visible());
    EXPECT_FALSE(page.Find<ui::Label>("Label6")->Visible());
    // The hidden edit shows -7 formatted as "(-$7)".
    EXPECT_EQ(page.Edit7.Text(), "(-$7)");
    EXPECT_TRUE(Choose(page, "Graph1"));
    EXPECT_EQ(p.Salary2, -7);
    // No person 2 age is defaulted from the hidden salary.
    EXPECT_EQ(p.EmploymentAge2, 0);
}

}  // namespace

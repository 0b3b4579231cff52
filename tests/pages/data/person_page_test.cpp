// The personal data page: its checks in their order, the age corrections, the second person's
// switch with its slots, and where its exits lead.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "planner/pages/pages.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

// Each test starts on the personal page of a two-person plan, with names Ann and Bob, filing
// status 2 and ages 40 and 38, opened from the graph page.
class PersonPageTest : public testing::Test {
  protected:
    PersonPageTest() : planner(run.Planner()), page(planner.f3person()), p(planner.Plan) {
        p.Name1 = "Ann";
        p.Name2 = "Bob";
        p.SecondPerson = true;
        p.FilingStatus = 2;
        p.Age1 = 40;
        p.Age2 = 38;
        Open();
    }
    // Leaving the graph page fills the personal page from the plan; tests hide the page before
    // calling this again so each case starts from a fresh fill.
    void Open() { planner.f1graph().LeaveTo(PersonPageNumber); }
    void Type(ui::Edit& edit, const std::string& text) { edit.UserType(text); }
    // Returns true only when the click closed the page, that is when its read passed.
    bool Leave(const char* item = "Graph1") {
        page.Find<ui::MenuItem>(item)->UserClick();
        return !page.Visible();
    }
    void ExpectError(const std::string& text) {
        run.ExpectPageBox(page, ui::MessageKind::Error, text);
    }

    HeadlessPlanner run;
    Planner& planner;
    Tf3person& page;
    plan::Plan& p;
};

// Each case types one or two faults and expects exactly one box, whose text is the first fault in
// the page's check order; the refused exit still stores what it could read.
TEST_F(PersonPageTest, OnlyTheFirstFaultIsReportedAndEveryValueReadIsKept) {
    struct Case {
        const char* name;
        std::function<void(Tf3person&)> type;
        const char* message;
    };
    // A blank age typed beside an unreadable one still gets the data entry error, so the
    // unreadable check comes before the blank check.
    const Case cases[] = {
        {"unreadable beats blank",
         [](Tf3person& t) {
             t.Edit3.UserType("");
             t.Edit4.UserType("6.5");
         },
         "Data entry error please correct."},
        {"no first name", [](Tf3person& t) { t.Edit1.UserType(""); }, "Please enter Name #1."},
        {"no second name", [](Tf3person& t) { t.Edit5.UserType(""); },
         "Please enter Name #2 or uncheck Second person."},
        {"a blank age", [](Tf3person& t) { t.Edit3.UserType("  "); }, "Age entry can not be blank"},
        {"a blank age of person 2", [](Tf3person& t) { t.Edit9.UserType(""); },
         "Age entry can not be blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that blanks a name may store the blank, so both names are put back before the
        // refill, leaving each case with only its own fault.
        p.Name1 = "Ann";
        p.Name2 = "Bob";
        Open();
        // Set after the fill, so the edit still shows the old value and only the read can change
        // the plan.
        p.RetirementAge1 = 99;
        c.type(page);
        ExpectError(c.message);
        EXPECT_FALSE(Leave());
        // A single box: later faults add no further messages.
        EXPECT_EQ(run.Messages.Pending(), 0u);
        page.Hide();
    }
    // The blank typed into Edit3 in the earlier cases was read as 0 and is read again from the
    // edit, which overrides the 99 set after the fill.
    EXPECT_EQ(p.RetirementAge1, 0) << "the blank age is stored as 0";
}

TEST_F(PersonPageTest, AgesAreCorrectedInThePlanOnly) {
    struct Case {
        const char* age1;
        const char* retirement1;
        const char* employment1;
        const char* age2;
        int wantAge1, wantRetirement1, wantEmployment1, wantAge2;
    };
    // Taken from the table: person 1's 12 becomes 15 and 95 becomes 90, while person 2's 95 stays
    // and 5 or 14 becomes 15; retirement 60 under age 70 becomes 65; employment 25 under age 40
    // becomes 40; a start age of 0 stays 0.
    const Case cases[] = {
        {"12", "0", "0", "95", 15, 0, 0, 95},   {"95", "60", "0", "20", 90, 65, 0, 20},
        {"90", "91", "0", "5", 90, 91, 0, 15},  {"89", "0", "0", "15", 89, 0, 0, 15},
        {"70", "60", "0", "30", 70, 65, 0, 30}, {"40", "0", "25", "30", 40, 0, 40, 30},
        {"14", "0", "0", "14", 15, 0, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.age1) + " " + c.retirement1 + " " + c.employment1);
        Open();
        Type(page.Edit2, c.age1);
        Type(page.Edit3, c.retirement1);
        Type(page.Edit10, c.employment1);
        Type(page.Edit6, c.age2);
        EXPECT_TRUE(Leave());
        EXPECT_EQ(p.Age1, c.wantAge1);
        EXPECT_EQ(p.RetirementAge1, c.wantRetirement1);
        EXPECT_EQ(p.EmploymentAge1, c.wantEmployment1);
        EXPECT_EQ(p.Age2, c.wantAge2);
        // The correction changes only the plan, so the edit still shows "12" or "95".
        EXPECT_EQ(page.Edit2.Text(), c.age1) << "the edit keeps what was typed";
    }
}

TEST_F(PersonPageTest, StartAgesBelowTheCurrentAgeAreRaisedAgainstTheirOwnPersonsAge) {
    using Age = rtl::Integer plan::Plan::*;
    struct Case {
        const char* name;
        const char* age1;
        const char* age2;
        const char* edit;
        const char* typed;
        Age age;
        rtl::Integer expected;
    };
    // Person 1 is 60 and person 2 30, or the other way round, so that a start age compared with
    // the other person's age shows; a start age equal to the current age stays.
    const Case cases[] = {
        {"retirement 1 below", "60", "30", "Edit3", "50", &plan::Plan::RetirementAge1, 65},
        {"pension 1 below", "60", "30", "Edit12", "59", &plan::Plan::PensionAge1, 65},
        {"Social Security 1 at the age", "60", "30", "Edit4", "60", &plan::Plan::SocialSecurityAge1,
         60},
        {"employment 1 below", "60", "30", "Edit10", "45", &plan::Plan::EmploymentAge1, 60},
        {"retirement 2 below", "30", "60", "Edit7", "50", &plan::Plan::RetirementAge2, 65},
        {"pension 2 below", "30", "60", "Edit9", "59", &plan::Plan::PensionAge2, 65},
        {"Social Security 2 below", "30", "60", "Edit8", "40", &plan::Plan::SocialSecurityAge2, 65},
        {"Social Security 2 at the age", "30", "60", "Edit8", "60", &plan::Plan::SocialSecurityAge2,
         60},
        {"employment 2 below", "30", "60", "Edit11", "45", &plan::Plan::EmploymentAge2, 60},
        {"employment 2 at the age", "30", "60", "Edit11", "60", &plan::Plan::EmploymentAge2, 60},
        // Against the corrected ages: 12 and 5 become 15, so 14 lies below them.
        {"retirement 1 below the corrected age", "12", "30", "Edit3", "14",
         &plan::Plan::RetirementAge1, 65},
        {"pension 2 below the corrected age", "30", "5", "Edit9", "14", &plan::Plan::PensionAge2,
         65},
        {"employment 2 below the corrected age", "30", "5", "Edit11", "14",
         &plan::Plan::EmploymentAge2, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Type(page.Edit2, c.age1);
        Type(page.Edit6, c.age2);
        // The case's start-age edit is found by name, so one loop covers both persons' ages.
        Type(*page.Find<ui::Edit>(c.edit), c.typed);
        EXPECT_TRUE(Leave());
        EXPECT_EQ(p.*c.age, c.expected);
    }
}

// Unchecking the second person blanks its edits; the read then clears some of person 2's values
// and keeps others, and the texts put aside come back after New when the box is checked again.
TEST_F(PersonPageTest, SwitchingTheSecondPersonOffAndOnKeepsItsTextsAcrossNew) {
    Type(page.Edit6, "41");
    Type(page.Edit9, "62");
    p.EmploymentAge2 = 44;
    p.RetirementAge2 = 66;
    p.PensionAge2 = 63;
    p.SocialSecurityAge2 = 67;
    // The plan starts with a second person, so this click unchecks the box.
    page.CheckBox2.UserClick();
    for (ui::Edit* edit :
         {&page.Edit5, &page.Edit6, &page.Edit7, &page.Edit8, &page.Edit9, &page.Edit11})
        EXPECT_EQ(edit->Text(), "");
    EXPECT_TRUE(Leave());
    EXPECT_FALSE(p.SecondPerson);
    EXPECT_EQ(p.FilingStatus, 1);
    EXPECT_EQ(p.Name2, "");
    // The blank age read as 0 is corrected to 15 like any other age.
    EXPECT_EQ(p.Age2, 15) << "corrected also without a second person";
    EXPECT_EQ(p.RetirementAge2, 0);
    EXPECT_EQ(p.SocialSecurityAge2, 0);
    EXPECT_EQ(p.EmploymentAge2, 44) << "kept without a second person";
    EXPECT_EQ(p.PensionAge2, 63) << "kept without a second person";

    // New keeps the texts put aside; the one-person plan's fill leaves them alone.
    run.Messages.Expect(ui::MessageKind::Warning,
                        "Do you first want to RENAME [JohnSmith.plan] and save it as a new file?",
                        ui::MessageButton::No);
    planner.f1graph().New1Click();
    // Set after New so that the next fill is a one-person fill.
    p.SecondPerson = false;
    p.FilingStatus = 1;  // single, so that checking the second person has a status to change
    Open();
    EXPECT_EQ(page.Edit6.Text(), "");
    page.CheckBox2.UserClick();
    EXPECT_EQ(page.Edit5.Text(), "Bob");
    EXPECT_EQ(page.Edit6.Text(), "41");
    EXPECT_EQ(page.Edit9.Text(), "62");
    EXPECT_TRUE(Leave("Assets1"));
    EXPECT_TRUE(p.SecondPerson);
    // Checking the second person turns filing status 1 into 2.
    EXPECT_EQ(p.FilingStatus, 2);
    EXPECT_EQ(p.Age2, 41);
}

// Typing a name while the second person is unchecked checks the box again and refills the edits
// from the slots, overwriting the "Z" that was typed.
TEST_F(PersonPageTest, TypingANameWhileTheSecondPersonIsOffBringsBackTheTextsPutAside) {
    page.CheckBox2.UserClick();
    Type(page.Edit5, "Z");
    EXPECT_TRUE(page.CheckBox2.Checked());
    EXPECT_EQ(page.Edit5.Text(), "Bob") << "the first slot replaces the typed letter";
}

// A new planner's first one-person fill copies the page's design texts into the slots, here the
// name in slot 0, an age in slot 1 and "0" in slot 5.
TEST_F(PersonPageTest, TheFirstOnePersonFillPutsTheDesignTextsAside) {
    HeadlessPlanner fresh;
    Planner& other = fresh.Planner();
    other.Plan.SecondPerson = false;
    other.f1graph().LeaveTo(PersonPageNumber);
    const auto& slots = other.f3person().SecondPersonSlots;
    EXPECT_EQ(slots[0], "Mary Smith");
    EXPECT_EQ(slots[1], "28");
    EXPECT_EQ(slots[5], "0");
}

// With the second person still checked, filing statuses 3 and 4 survive the read, while status 1
// is changed to 2.
TEST_F(PersonPageTest, AFilingStatusOfTwoSinglesOrSeparatelyStays) {
    for (int status : {3, 4}) {
        p.FilingStatus = status;
        Open();
        EXPECT_TRUE(Leave());
        EXPECT_EQ(p.FilingStatus, status);
    }
}

TEST_F(PersonPageTest, EveryExitButAboutReadsAndItsOwnItemIsCheckedAndDisabled) {
    struct Exit {
        const char* item;
        int target;
    };
    // Each menu item and the page number it should show.
    const Exit exits[] = {{"Graph1", 1}, {"Plan1", 2},     {"Assets1", 6},     {"Income1", 5},
                          {"axes1", 7},  {"Expenses1", 4}, {"Assumptions1", 8}};
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.item);
        Open();
        Type(page.Edit2, "x");
        ExpectError("Data entry error please correct.");
        // Every exit in the list reads the page, so the unreadable "x" refuses each one.
        EXPECT_FALSE(Leave(exit.item));
        Type(page.Edit2, "41");
        EXPECT_TRUE(Leave(exit.item));
        EXPECT_TRUE(planner.PageWindow(exit.target).Visible());
        EXPECT_EQ(planner.State.PreviousPage, PersonPageNumber);
        // Hidden so that the next Open starts with only the personal page visible.
        planner.PageWindow(exit.target).Hide();
    }
    const ui::MenuItem* own = page.Find<ui::MenuItem>("PersonalData1");
    EXPECT_TRUE(own->Checked());
    EXPECT_FALSE(own->Enabled());

    Open();
    Type(page.Edit2, "x");
    // About is the one exit that skips the read, so it opens despite the unreadable "x".
    page.Find<ui::MenuItem>("About1")->UserClick();
    EXPECT_TRUE(planner.f20about().Visible());
    planner.f20about().UserClose();
    EXPECT_EQ(page.Edit2.Text(), "x") << "the return from About keeps what was typed";
}

}  // namespace

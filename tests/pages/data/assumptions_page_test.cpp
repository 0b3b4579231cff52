// The assumptions page: the year's checks after the parse check, the question whether to revise
// the ages and where the exits lead afterwards, and the Default command.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/pages/data/setup_pages_fixture.hpp"

namespace {

using namespace pages;
using pages_test::SetupPagesTest;

const std::string ReviseQuestion =
    "You have changed the current year. This\r\nmay have affected the current ages on\r\nthe "
    "personal page. Would you like revise\r\nthem now?";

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

TEST_F(SetupPagesTest, TheYearBoundHoldsAtItsEdgeInAPlanOfAnotherYear) {
    // The plan's year is 2024: neither the year shown nor the built-in plan's 2005 decides.
    Tf8assum& page = Open(planner.f8assum());
    page.Edits[0]->UserType("2004");
    ExpectBox(page, ui::MessageKind::Error, "Calendar year can not be less then 2005.");
    EXPECT_FALSE(Choose(page, "Graph1"));
    EXPECT_EQ(p.CalendarYear, 2004);
    page.Edits[0]->UserType("2005");
    ExpectBox(page, ui::MessageKind::Information, ReviseQuestion, ui::MessageButton::No);
    EXPECT_TRUE(Choose(page, "Graph1"));
    EXPECT_EQ(p.CalendarYear, 2005);
    EXPECT_EQ(Showing(), &planner.f1graph());
}

TEST_F(SetupPagesTest, AChangedYearAsksWhetherToReviseTheAges) {
    Tf8assum& page = planner.f8assum();
    // From a menu: Yes leads to the personal data page, No to the exit's own page.
    for (auto [answer, shown] : {std::pair{ui::MessageButton::Yes, PersonPageNumber},
                                 std::pair{ui::MessageButton::No, PlanPageNumber}}) {
        Open(page).Edits[0]->UserType("2026");
        ExpectBox(page, ui::MessageKind::Information, ReviseQuestion, answer);
        EXPECT_TRUE(Choose(page, "Plan1"));
        EXPECT_EQ(Showing(), &planner.PageWindow(shown));
        EXPECT_FALSE(planner.State.ReviseAges);
        Showing()->Hide();
        p.CalendarYear = 2024;
    }
    // From the close box: Yes keeps the page; the next refused menu read goes to the ages.
    Open(page).Edits[0]->UserType("2026");
    ExpectBox(page, ui::MessageKind::Information, ReviseQuestion, ui::MessageButton::Yes);
    page.UserClose();
    EXPECT_TRUE(page.Visible());
    EXPECT_TRUE(planner.State.ReviseAges);
    page.Edits[1]->UserType("x");
    ExpectBox(page, ui::MessageKind::Error, "Data entry error please correct.");
    EXPECT_TRUE(Choose(page, "Assets1"));
    EXPECT_EQ(Showing(), &planner.f3person());
    EXPECT_FALSE(planner.State.ReviseAges);
}

// Each label names the rate of the edit in its row: a caption on the wrong label, or a label
// named by its caption, would have the user type one rate for another.
TEST_F(SetupPagesTest, EachLabelShowsItsCaptionBesideItsEdit) {
    const struct {
        const char* label;
        const char* caption;
        const char* edit;
    } rows[] = {
        {"Label1", "Current Calendar Year......................................", "Edit1"},
        {"Label2", "Expected Average Inflation Rate Percent........", "Edit2"},
        {"Label3", "Home Mortgage Rate Percent.........................", "Edit3"},
        {"Label10", "Real Estate Projected REAL Growth Rate......", "Edit4"},
        {"Label4", "Taxable Investment REAL Return ...................", "Edit5"},
        {"Label5", "Tax Deferred Investment REAL Return............", "Edit6"},
        {"Label6", "Salary #1 expected REAL Growth Rate...........", "Edit7"},
        {"Label7", "Salary #2 expected REAL Growth Rate...........", "Edit8"},
        {"Label8", "Private Pension #1 expected COLA...................", "Edit9"},
        {"Label9", "Private Pension #2 expected COLA .................", "Edit10"},
        {"Label11", "Retirement Expense Reduction Percent..........", "Edit11"},
    };
    Tf8assum& page = Open(planner.f8assum());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const auto* label = page.Find<ui::Label>(row.label);
        const auto* edit = page.Find<ui::Edit>(row.edit);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(label->Caption(), row.caption);
        EXPECT_EQ(label->Top(), edit->Top());
    }
}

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

}  // namespace

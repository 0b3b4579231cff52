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

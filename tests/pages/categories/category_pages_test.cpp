// The eight expense category pages: their totals and Update, the return to the expense summary,
// every money field against bad entries, and where each page departs from the pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "planner/plan/number_text.hpp"
#include "planner/plan/plan_file.hpp"
#include "tests/support/headless_planner.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;
using test_support::TestMachine;

// Each test starts from the Double.plan sample with the expense summary showing, and moves between
// pages as a user does: through the summary.
class CategoryPagesTest : public testing::Test {
  protected:
    CategoryPagesTest() : planner(run.Planner()), p(planner.Plan) {
        EXPECT_TRUE(run.LoadPlan(TestMachine::DistributionFile("Double.plan")));
        // Leaving the graph page puts the expense summary on screen, which Open relies on to reach
        // the first category page.
        planner.f1graph().LeaveTo(ExpensePageNumber);
    }
    // As the expense summary's buttons do.
    Page& Open(int number) {
        // A category page that is still showing is left for the summary first, so the summary is
        // the page that opens the next one.
        Page* showing = Showing();
        if (showing != &planner.f4expense()) showing->LeaveTo(ExpensePageNumber);
        planner.f4expense().LeaveTo(number);
        return planner.PageWindow(number);
    }
    Page* Showing() const {
        // Returns the first visible window in the planner's list, or null when none is showing.
        for (Page* window : planner.Windows())
            if (window->Visible()) return window;
        return nullptr;
    }
    static ui::Edit& EditOf(Page& page, const std::string& name) {
        return *page.Find<ui::Edit>(name);
    }
    static void Choose(Page& page, const char* item) { page.Find<ui::MenuItem>(item)->UserClick(); }
    // The "&Return" item, whichever name it has.
    static void Return(Page& page) {
        Choose(page, page.Number() == HomePageNumber ? "Return1" : "Summary1");
    }
    void ExpectError(Page& page, const std::string& text) {
        // Expects an error box with exactly this text over the page.
        run.ExpectPageBox(page, ui::MessageKind::Error, text);
    }

    HeadlessPlanner run;
    Planner& planner;
    plan::Plan& p;
};

struct TotalCase {
    int page;
    const char* typed;                 // an amount edit
    const char* total;                 // the page's total edit; none where the page shows no total
    rtl::Money plan::Plan::*category;  // the total the summary takes
};

// The automobile and education pages show no total and have no Update item. Their new totals are
// checked only on the summary and in the plan.
const TotalCase TotalCases[] = {
    {HomePageNumber, "Edit1", "Edit8", &plan::Plan::HomeTotal},
    {AutoPageNumber, "Edit3", nullptr, &plan::Plan::AutoTotal},
    {MedicalPageNumber, "Edit8", "Edit9", &plan::Plan::MedicalTotal},
    {CommunicationPageNumber, "Edit7", "Edit9", &plan::Plan::CommunicationTotal},
    {EntertainmentPageNumber, "Edit5", "Edit9", &plan::Plan::EntertainmentTotal},
    {FoodPageNumber, "Edit1", "Edit9", &plan::Plan::FoodTotal},
    {EducationPageNumber, "Edit8", nullptr, &plan::Plan::EducationExpenses},
    {OtherPageNumber, "Edit1", "Edit11", &plan::Plan::OtherTotal},
};

TEST_F(CategoryPagesTest, UpdateShowsTheNewTotalAndReturnLeavesForTheSummaryWithIt) {
    for (const TotalCase& c : TotalCases) {
        Page& page = Open(c.page);
        SCOPED_TRACE(page.Name());
        ui::Edit& typed = EditOf(page, c.typed);
        rtl::Money before = 0;
        rtl::Integer code = 0;
        // Reads the edit's current dollars into before; the parse code is left unchecked.
        plan::ParseMoney(typed.Text(), before, code);
        // The sample's second student starts in the calendar year, so the summary counts it.
        const rtl::Money total = p.*c.category + 1000;
        // Typing before + 1,000 into one amount must raise the category total by exactly 1,000.
        typed.UserType(plan::FormatDollars(before + 1000));
        if (c.total) {
            ui::Edit& shown = EditOf(page, c.total);
            EXPECT_EQ(shown.Text(), plan::FormatDollars(p.*c.category)) << "not before Update";
            Choose(page, "Update1");
            EXPECT_EQ(shown.Text(), plan::FormatDollars(total));
            // Update redraws the total but keeps the page open.
            EXPECT_TRUE(page.Visible());
        } else {
            EXPECT_EQ(page.Find<ui::MenuItem>("Update1"), nullptr);
        }
        // Cleared first, so that a Return which stored a page would be caught.
        planner.State.PreviousPage = 0;
        Return(page);
        EXPECT_EQ(Showing(), &planner.f4expense());
        EXPECT_EQ(planner.State.PreviousPage, 0) << "the return stores no page";
        // The summary's amounts stand in page order: Edit1 for the home page, Edit8 for page 16.
        EXPECT_EQ(EditOf(planner.f4expense(), "Edit" + std::to_string(c.page - 8)).Text(),
                  plan::FormatDollars(total));
        // Returning also stores the new total in the plan.
        EXPECT_EQ(p.*c.category, total);
    }
}

// Every bar is Update, Return, Window, except that the automobile and education pages have no
// Update. The close box acts as Return. About records the page in PreviousPage, so closing About
// shows that page again.
TEST_F(CategoryPagesTest, MenusLeadBackToTheSummaryOrToAbout) {
    for (int number = HomePageNumber; number <= OtherPageNumber; ++number) {
        Page& page = Open(number);
        SCOPED_TRACE(page.Name());
        std::vector<std::string> bar;
        for (const auto& item : page.MainMenu1.Items()) bar.push_back(item->Caption());
        const bool update = number != AutoPageNumber && number != EducationPageNumber;
        const std::vector<std::string> expected =
            update ? std::vector<std::string>{"&Update", "&Return", "&Window"}
                   : std::vector<std::string>{"&Return", "&Window"};
        EXPECT_EQ(bar, expected);
        planner.State.PreviousPage = 0;
        page.UserClose();
        EXPECT_EQ(Showing(), &planner.f4expense()) << "the close box";
        EXPECT_EQ(planner.State.PreviousPage, 0);
        // The summary is showing after the close, so it can open the page directly.
        planner.f4expense().LeaveTo(number);
        Choose(page, "About1");
        EXPECT_EQ(planner.State.PreviousPage, number);
        EXPECT_TRUE(planner.f20about().Visible());
        planner.f20about().UserClose();
        EXPECT_EQ(Showing(), &page);
    }
}

// Entries into any money field: what is stored when the page takes it, or the refusal.
struct MoneyEntry {
    const char* name;
    std::string typed;
    // Holds the amount stored when the entry is taken, or nullopt where the page must refuse it
    // with the data entry error.
    std::optional<rtl::Money> accepted;
};

// Blank reads as 0. $, commas, blanks and a closing parenthesis are skipped, so "1 500)" is 1,500,
// and 0x10 is read as 16. Signs, parentheses, fractions, letters, non-ASCII text and runs of 25 or
// 10,000 digits are refused.
const MoneyEntry MoneyEntries[] = {
    {"blank", "", 0},
    {"separators", "$1,200", 1200},
    {"blank and close paren", "1 500)", 1500},
    {"hexadecimal", "0x10", 16},
    {"minus", "-5", std::nullopt},
    {"parentheses", "(5)", std::nullopt},
    {"fraction", "12.5", std::nullopt},
    {"letters", "12ab", std::nullopt},
    {"25 digits", std::string(25, '7'), std::nullopt},
    {"10,000 characters", std::string(10000, '9'), std::nullopt},
    {"non-ASCII", "\u00A312", std::nullopt},
};

// Every editable dollar field on every category page is tried with every entry. The field keeps
// the typed text either way. A refusal raises one error and keeps the page open; an accepted entry
// lands in the field's bound Money.
TEST_F(CategoryPagesTest, EveryMoneyFieldTakesOrRefusesEachEntryAndKeepsTheText) {
    // Cars 2 and 3 keep their costs only while they have years.
    p.CarYearsHad2 = p.CarYearsHad3 = 1;
    for (int number = HomePageNumber; number <= OtherPageNumber; ++number) {
        auto& page = dynamic_cast<DataPage&>(planner.PageWindow(number));
        for (const FieldBinding& row : page.Fields()) {
            // Skips shown-only fields and non-dollar fields such as years and names.
            if (row.Kind != Codec::Dollars || row.ShownOnly) continue;
            for (const MoneyEntry& entry : MoneyEntries) {
                SCOPED_TRACE(page.Name() + " " + row.Edit->Name() + " " + entry.name);
                // Open works whether the last entry left the page open or returned to the summary.
                Open(number);
                row.Edit->UserType(entry.typed);
                if (!entry.accepted) ExpectError(page, std::string(DataEntryError));
                Return(page);
                EXPECT_EQ(run.Messages.Pending(), 0u);
                EXPECT_EQ(page.Visible(), !entry.accepted);
                EXPECT_EQ(row.Edit->Text(), entry.typed);
                if (entry.accepted) {
                    // For dollar fields, Value is a variant holding a pointer to the stored Money.
                    EXPECT_EQ(*std::get<rtl::Money*>(row.Value), *entry.accepted);
                }
            }
        }
    }
}

// The early-year message names the calendar year and comes only when every field reads. Any data
// entry error on the page takes its place, and several early years still give a single box.
TEST_F(CategoryPagesTest, EventYearsBeforeTheCalendarYearAreRefusedAfterAnyDataEntryError) {
    const std::string early =
        "Event year can not be less then current year [" + std::to_string(p.CalendarYear) + "].";
    struct Case {
        const char* name;
        std::string year;
        std::string cost;
        std::optional<std::string> message;
    };
    // Years too large for 32 or 64 bits are not early, and "$2,999" reads as 2999, so none of
    // these rows raises a box.
    const Case cases[] = {
        {"the calendar year", std::to_string(p.CalendarYear), "$500", std::nullopt},
        {"the largest 32-bit year and one", "2147483648", "$500", std::nullopt},
        {"the largest 64-bit year", "9223372036854775807", "$500", std::nullopt},
        {"a separator", "$2,999", "$500", std::nullopt},
        {"zero", "0", "$500", early},
        {"blank", "", "$500", early},
        {"the year before", std::to_string(p.CalendarYear - 1), "$500", early},
        {"minus one", "-1", "$500", std::string(DataEntryError)},
        {"a fraction", "2030.5", "$500", std::string(DataEntryError)},
        {"an early year and a refused cost", "0", "-5", std::string(DataEntryError)},
    };
    Tf16other& page = planner.f16other();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(OtherPageNumber);
        EditOf(page, "Edit13").UserType(c.year);
        // Edit25 is the fifth event's year, so two early years are entered together.
        EditOf(page, "Edit25").UserType(c.year);
        EditOf(page, "Edit14").UserType(c.cost);
        EditOf(page, "Edit12").UserType("Wedding \u00E9");
        if (c.message) ExpectError(page, *c.message);
        Return(page);
        EXPECT_EQ(run.Messages.Pending(), 0u) << "one box however many years are early";
        EXPECT_EQ(page.Visible(), c.message.has_value());
        EXPECT_EQ(EditOf(page, "Edit13").Text(), c.year);
        EXPECT_EQ(p.EventName1, "Wedding \u00E9") << "the titles are copied in any case";
    }
}

// Opening the events page raises each event year below the calendar year, zero included, to that
// year in the plan and in the edit. The total edit keeps the stored total until the page is read.
TEST_F(CategoryPagesTest, TheEventsPageRaisesPastYearsInThePlanAndCountsThemAtTheNextRead) {
    p.CalendarYear = 2030;
    p.EventYear1 = 2029;
    p.EventYear2 = 0;
    p.EventYear3 = 2031;
    p.EventCost1 = 700;
    // With all annual amounts at 0, the total is made of event costs alone.
    p.OtherAnnual = p.OtherAmount1 = p.OtherAmount2 = p.OtherAmount3 = p.OtherAmount4 =
        p.OtherAmount5 = 0;
    p.OtherTotal = 0;
    Tf16other& page = planner.f16other();
    Open(OtherPageNumber);
    EXPECT_EQ(p.EventYear1, 2030);
    EXPECT_EQ(p.EventYear2, 2030);
    EXPECT_EQ(p.EventYear3, 2031);
    EXPECT_EQ(EditOf(page, "Edit13").Text(), "2030");
    EXPECT_EQ(EditOf(page, "Edit11").Text(), "$0") << "the stored total until the next read";

    // The raise stays even when About leaves the page unread.
    Choose(page, "About1");
    EXPECT_EQ(p.EventYear2, 2030);
    planner.f20about().UserClose();
    // Update reads the page, and the total becomes $700 with event 1 now counted in 2030.
    // OtherAnnual stays 0.
    Choose(page, "Update1");
    EXPECT_EQ(EditOf(page, "Edit11").Text(), "$700");
    EXPECT_EQ(p.OtherAnnual, 0);
}

// The tax edit shows RealEstateTax as stored, $1,111. Update copies the home's tax of 2,500 into
// RealEstateTax and into the total: 5 × 100 + 9,000 + 2,500 = 12,000.
TEST_F(CategoryPagesTest, TheHomePageShowsTheHomeStatusAmountsAndTotalsWithTheCurrentTax) {
    p.HousingPayment = 9000;
    p.RealEstateTax = 1111;
    p.HomeTax = 2500;
    Tf9home& page = planner.f9home();
    Open(HomePageNumber);
    EXPECT_EQ(EditOf(page, "Edit7").Text(), "$1,111");
    // The three shown amounts are read-only and skipped by the Tab key.
    for (const char* shown : {"Edit6", "Edit7", "Edit8"}) {
        EXPECT_TRUE(EditOf(page, shown).ReadOnly()) << shown;
        EXPECT_FALSE(EditOf(page, shown).TabStop()) << shown;
    }
    const char* typed[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    for (const char* name : typed) EditOf(page, name).UserType("100");
    Choose(page, "Update1");
    EXPECT_EQ(p.RealEstateTax, 2500);
    EXPECT_EQ(p.HomeTotal, 500 + 9000 + 2500);
    EXPECT_EQ(EditOf(page, "Edit8").Text(), "$12,000");
    EXPECT_EQ(EditOf(page, "Edit7").Text(), "$1,111") << "Update rewrites the total only";
}

// Car 1 keeps its $4,000 though it has no years, car 2 with none drops to 0, and car 3 with years
// keeps $20,000. The page total, 4,600, adds the three running costs to car 1's cost alone.
TEST_F(CategoryPagesTest, CarsWithoutYearsLoseTheirCostExceptTheFirstAndTheForecastReplacesCars) {
    Tf10auto& page = planner.f10auto();
    Open(AutoPageNumber);
    const char* entries[][2] = {{"Edit1", "100"}, {"Edit2", "200"}, {"Edit3", "300"},
                                {"Edit4", "0"},   {"Edit5", "0"},   {"Edit6", "$4,000"},
                                {"Edit7", "0"},   {"Edit8", "0"},   {"Edit9", "$5,000"},
                                {"Edit10", "2"},  {"Edit11", "1"},  {"Edit12", "$20,000"}};
    for (const auto& entry : entries) EditOf(page, entry[0]).UserType(entry[1]);
    Return(page);
    EXPECT_EQ(p.CarCost1, 4000) << "car 1 keeps its cost";
    EXPECT_EQ(p.CarCost2, 0);
    EXPECT_EQ(p.CarCost3, 20000);
    EXPECT_EQ(p.AutoTotal, 600 + 4000) << "car 1 is replaced this year";
    Open(AutoPageNumber);
    EXPECT_EQ(EditOf(page, "Edit9").Text(), "$0");
    EXPECT_EQ(EditOf(page, "Edit4").Text(), "0") << "years as plain integers";

    // The summary takes the page's total; the forecast replaces car 3 every third year from
    // the second year on, and only car 3. Beside the car, the expenses differ only by what the
    // money spent does to taxes and debts.
    run.Recalculate();
    EXPECT_EQ(p.AutoExpenses, p.AutoTotal);
    // Keeps the forecast with car 3 priced, to compare with one where car 3 costs nothing.
    const plan::Forecast withCar = run.Forecast();
    p.CarCost3 = 0;
    run.Recalculate();
    for (int year = 1; year <= 91 - p.Age1; ++year) {
        SCOPED_TRACE(year);
        // Year 2 gives (2 - 1) % 3 = 1, then years 5, 8 and so on. The difference must pass 10,000
        // in those years and in no others.
        const bool replaced = (year - 1) % 3 == 1;
        EXPECT_EQ(withCar[year].Expenses - run.Forecast()[year].Expenses > 10000, replaced);
    }
}

// Person two's labels and edits show only when SecondPerson is set. With two persons, the sample's
// -40 premium is refused and must be retyped. With one, it is dropped and every person-two amount
// is stored as 0, so the totals are 8 × 10 and 4 × 10.
TEST_F(CategoryPagesTest, TheMedicalPageTakesPersonTwoOnlyWithASecondPerson) {
    Tf11med& page = planner.f11med();
    const char* personTwo[] = {"Label5", "Label6", "Label7", "Label8", "Label9",
                               "Edit5",  "Edit6",  "Edit7",  "Edit8"};
    for (bool second : {true, false}) {
        SCOPED_TRACE(second ? "two persons" : "one person");
        p.SecondPerson = second;
        p.Name1 = "Ann";
        p.Name2 = "Bob";
        p.MedicalPremiums2 = -40;  // from a plan file: refused when read, dropped when not
        Open(MedicalPageNumber);
        EXPECT_EQ(page.Label10.Caption(), "Ann");
        for (const char* name : personTwo)
            EXPECT_EQ(page.Find<ui::Control>(name)->Visible(), second) << name;
        EXPECT_EQ(EditOf(page, "Edit5").Text(), "(-$40)") << "written also while hidden";
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit6", "Edit7", "Edit8"})
            EditOf(page, name).UserType("10");
        if (second) {
            EXPECT_EQ(page.Label9.Caption(), "Bob");
            ExpectError(page, std::string(DataEntryError));
            Return(page);
            EXPECT_TRUE(page.Visible());
            EditOf(page, "Edit5").UserType("10");
        }
        Return(page);
        EXPECT_FALSE(page.Visible());
        EXPECT_EQ(p.MedicalTotal, second ? 80 : 40);
        EXPECT_EQ(p.MedicalPremiums2, second ? 10 : 0);
        EXPECT_EQ(p.DrugCosts2, second ? 10 : 0);
    }
}

// Showing the education page raises start and end years below the calendar year, zero included, to
// 2030, and negative debt years to 0, in both the plan and the edits. Later years stay as they
// are.
TEST_F(CategoryPagesTest, TheEducationPageHoldsTheYearsToTheCalendarYearAndTheyAreSavedSo) {
    p.CalendarYear = 2030;
    p.StudentStartYear1 = 2020;
    p.StudentEndYear1 = 2024;
    p.StudentStartYear2 = 2030;
    p.StudentEndYear2 = 2035;
    p.StudentStartYear3 = 0;
    p.StudentEndYear3 = 2032;
    p.StudentDebtYears1 = -3;
    p.StudentDebtYears2 = 10;
    p.StudentCost1 = 1000;
    p.StudentCost2 = 2000;
    p.StudentCost3 = 4000;
    Tf15edu& page = planner.f15edu();
    Open(EducationPageNumber);
    struct Held {
        rtl::Integer plan::Plan::*value;
        const char* edit;
        rtl::Integer expected;
    };
    const Held held[] = {
        {&plan::Plan::StudentStartYear1, "Edit1", 2030},
        {&plan::Plan::StudentEndYear1, "Edit2", 2030},
        {&plan::Plan::StudentDebtYears1, "Edit5", 0},
        {&plan::Plan::StudentStartYear2, "Edit6", 2030},
        {&plan::Plan::StudentEndYear2, "Edit7", 2035},
        {&plan::Plan::StudentDebtYears2, "Edit10", 10},
        {&plan::Plan::StudentStartYear3, "Edit11", 2030},
        {&plan::Plan::StudentEndYear3, "Edit12", 2032},
    };
    for (const Held& h : held) {
        EXPECT_EQ(p.*h.value, h.expected) << h.edit;
        EXPECT_EQ(EditOf(page, h.edit).Text(), std::to_string(h.expected)) << h.edit;
    }
    EXPECT_EQ(EditOf(page, "Edit3").Text(), "$1,000");

    // Left unread through About, the plan still holds the raised years, and saves them.
    Choose(page, "About1");
    testing_support::TempFolder folder;
    // Setting 1999 before the reload shows that the 2030 years come back from the saved file.
    plan::SavePlan(p, folder.Path("Held.plan"));
    p.StudentStartYear1 = p.StudentStartYear3 = 1999;
    ASSERT_TRUE(run.LoadPlan(folder.Path("Held.plan")));
    EXPECT_EQ(p.StudentStartYear1, 2030);
    EXPECT_EQ(p.StudentStartYear3, 2030);
    run.Recalculate();
    EXPECT_EQ(p.EducationExpenses, 1000 + 2000 + 4000) << "all three start this year now";

    // The read takes early and crossed years as typed; the next showing raises them.
    planner.f20about().UserClose();
    // 2,010 is read with its separator as 2010, and the blank end year as 0.
    EditOf(page, "Edit6").UserType("2,010");
    EditOf(page, "Edit7").UserType("");
    Return(page);
    EXPECT_EQ(p.StudentStartYear2, 2010);
    EXPECT_EQ(p.StudentEndYear2, 0);
    Open(EducationPageNumber);
    EXPECT_EQ(p.StudentStartYear2, 2030);
    EXPECT_EQ(p.StudentEndYear2, 2030);
}

// About and back neither reads nor fills a page, so the invalid text stays and the plan is
// unchanged; only the education page rewrites its instructions memo. Closing with the bad text
// raises the error and keeps the page open, and 0 then lets it close.
TEST_F(CategoryPagesTest, AboutAndBackKeepsUnreadTextOnEveryPageAndRewritesTheEducationMemo) {
    for (int number = HomePageNumber; number <= OtherPageNumber; ++number) {
        auto& page = dynamic_cast<DataPage&>(Open(number));
        SCOPED_TRACE(page.Name());
        ui::Edit& first = *page.Fields().front().Edit;
        first.UserType("12x");
        ui::Memo& memo = *page.Find<ui::Memo>("Memo1");
        const std::string instructions = memo.Text();
        EXPECT_NE(instructions.find("FINISHED"), std::string::npos);
        memo.SetText("scribbled");
        const plan::Plan before = p;
        Choose(page, "About1");
        planner.f20about().UserClose();
        EXPECT_EQ(first.Text(), "12x");
        EXPECT_EQ(p, before) << "neither read nor filled";
        EXPECT_EQ(memo.Text(), number == EducationPageNumber ? instructions : "scribbled");
        ExpectError(page, std::string(DataEntryError));
        page.UserClose();
        first.UserType("0");
        page.UserClose();
    }
}

// The tab orders as the pages declare them; the Qt tests press the Tab key in a real window.
TEST_F(CategoryPagesTest, TheEntriesDeclaredTabOrderRunsInEachPagesOrder) {
    // Builds the names Edit<from> to Edit<to>, both ends included.
    auto numbered = [](int from, int to) {
        std::vector<std::string> names;
        for (int n = from; n <= to; ++n) names.push_back("Edit" + std::to_string(n));
        return names;
    };
    // On the events page: the year and cost of each of the five events, then Edit1 to Edit5 for
    // the annual amounts, skipping every name edit.
    std::vector<std::string> events = {"Edit13", "Edit14", "Edit16", "Edit17", "Edit19",
                                       "Edit20", "Edit22", "Edit23", "Edit25", "Edit26"};
    for (const std::string& name : numbered(1, 5)) events.push_back(name);
    const std::vector<std::string> expected[] = {
        numbered(1, 5), numbered(1, 12), numbered(1, 8),  numbered(1, 7),
        numbered(1, 8), numbered(1, 7),  numbered(1, 15), events,
    };
    for (int number = HomePageNumber; number <= OtherPageNumber; ++number) {
        Page& page = Open(number);
        SCOPED_TRACE(page.Name());
        std::vector<const ui::Control*> stops;
        for (const auto& control : page.Controls())
            if (control->TabStop()) stops.push_back(control.get());
        // Only controls that are tab stops are kept, sorted by their declared TabOrder.
        std::sort(stops.begin(), stops.end(), [](const ui::Control* a, const ui::Control* b) {
            return a->TabOrder() < b->TabOrder();
        });
        std::vector<std::string> names;
        for (const ui::Control* stop : stops) names.push_back(stop->Name());
        // expected is in page order, so the page numbers must run contiguously from the home page.
        EXPECT_EQ(names, expected[number - HomePageNumber]);
    }
}

}  // namespace

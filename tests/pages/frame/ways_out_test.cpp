// Every way out of a data or category page, its buttons, menu items and close box: which read
// the page first, refusing a bad entry where the user can type one, and which leave it unread.
// The entry goes into person 2's row where the page has one, in a plan of another year than
// the clock's whose person 1 holds another value.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "tests/support/headless_planner.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;

// The field of a page that a way out may read, and its value once the entry is read.
struct Field {
    // The page number of the data or category page that holds the field; FieldOf finds the row by
    // it, and its first match is taken.
    int page;
    // Name of the edit the test types into, looked up on the reached page with Find<ui::Edit>.
    const char* edit;
    // Text put into the edit; some rows carry a dollar sign or thousands commas, so reading
    // "$41,000" has to give 41000 for the test to pass.
    const char* entry;
    // Reads back the plan member the edit fills, once before leaving and once after.
    std::function<long double(const plan::Plan&)> value;
    // The value expected once the entry is read; it must differ from what Prepare sets (Age2 38
    // against 37), or a way that leaves the page unread could not be told from one that reads it.
    long double read;
    // When false, the entry is set with SetText rather than UserType, and the refused bad entry is
    // not tried.
    bool typed = true;  // the expense summary's amounts are the program's
};

// One row per data or category page; where a page has a person 2 column the row names it, as
// Salary2, StateTax2, MedicalPremiums2, StudentCost2 and OtherAmount2 do.
const Field Fields[] = {
    {PersonPageNumber, "Edit6", "37", [](const plan::Plan& p) { return p.Age2; }, 37},
    {ExpensePageNumber, "Edit1", "$777", [](const plan::Plan& p) { return p.HomeExpenses; }, 777,
     false},
    {IncomePageNumber, "Edit7", "$41,000", [](const plan::Plan& p) { return p.Salary2; }, 41000},
    {AssetsPageNumber, "Edit2", "52,000", [](const plan::Plan& p) { return p.TaxDeferredBalance; },
     52000},
    {TaxPageNumber, "Edit6", "$850", [](const plan::Plan& p) { return p.StateTax2; }, 850},
    {AssumptionsPageNumber, "Edit2", "3.5", [](const plan::Plan& p) { return p.InflationRate; },
     3.5L},
    {HomePageNumber, "Edit1", "650", [](const plan::Plan& p) { return p.HomeInsurance; }, 650},
    {AutoPageNumber, "Edit1", "700", [](const plan::Plan& p) { return p.AutoMaintenance; }, 700},
    {MedicalPageNumber, "Edit5", "2,700", [](const plan::Plan& p) { return p.MedicalPremiums2; },
     2700},
    {CommunicationPageNumber, "Edit1", "480", [](const plan::Plan& p) { return p.HomePhone; }, 480},
    {EntertainmentPageNumber, "Edit1", "2,100", [](const plan::Plan& p) { return p.Vacations; },
     2100},
    {FoodPageNumber, "Edit1", "6,100", [](const plan::Plan& p) { return p.Groceries; }, 6100},
    {EducationPageNumber, "Edit8", "9,500", [](const plan::Plan& p) { return p.StudentCost2; },
     9500},
    {OtherPageNumber, "Edit2", "350", [](const plan::Plan& p) { return p.OtherAmount2; }, 350},
    {HomeStatusPageNumber, "Edit9", "13,000", [](const plan::Plan& p) { return p.AnnualRent; },
     13000},
};

// Gives each field of Fields a value other than its read, so a read shows as a change in the plan:
// Salary2 goes from 40000 to 41000.
void Prepare(plan::Plan& p) {
    p.SecondPerson = true;
    p.FilingStatus = 3;  // two single persons: person 2's taxes are shown
    p.CalendarYear = 2024;
    p.Age1 = 40;
    // Person 1's values differ from person 2's (Salary1 50000 against Salary2 40000), so an entry
    // stored in the wrong person's field leaves person 2's value as it was and fails.
    p.Age2 = 38;
    // Every age an income needs is set, so the income page leads where it is asked to.
    p.EmploymentAge1 = p.EmploymentAge2 = 22;
    p.RetirementAge1 = p.RetirementAge2 = 65;
    p.PensionAge1 = p.PensionAge2 = 65;
    p.SocialSecurityAge1 = p.SocialSecurityAge2 = 67;
    p.Salary1 = 50000;
    p.Salary2 = 40000;
    p.TaxableBalance = 1000;
    p.TaxDeferredBalance = 2000;
    p.StateTax1 = 900;
    p.StateTax2 = 800;
    p.InflationRate = 3;
    p.HomeStatus = 1;  // renting: the home status page shows the rent
    p.AnnualRent = 12000;
    p.HomeInsurance = 600;
    p.AutoMaintenance = 500;
    p.MedicalPremiums1 = 3000;
    p.MedicalPremiums2 = 2500;
    p.HomePhone = 400;
    p.Vacations = 2000;
    p.Groceries = 6000;
    p.StudentCost1 = 8000;
    p.StudentCost2 = 9000;
    p.OtherAmount1 = 100;
    p.OtherAmount2 = 300;
}

// The About page has no page number of its own.
constexpr int AboutPage = 0;

// A way out: a menu item, a button, or the close box ("close").
struct WayOut {
    // The page being left, which picks its Field through FieldOf.
    int page;
    // A menu item or button name looked up on the page, or "close" for the close box.
    const char* command;
    // The window expected to show afterwards; AboutPage stands for the About window.
    int target;
    // True when leaving this way stores the field's entry in the plan, and, for a typed field,
    // refuses a bad entry.
    bool reads;
};

// Each row is run in its own planner; About1 never reads, and the summary's category buttons leave
// the summary unread.
const WayOut WaysOut[] = {
    {PersonPageNumber, "Graph1", GraphPageNumber, true},
    {PersonPageNumber, "Plan1", PlanPageNumber, true},
    {PersonPageNumber, "Assets1", AssetsPageNumber, true},
    {PersonPageNumber, "Income1", IncomePageNumber, true},
    {PersonPageNumber, "axes1", TaxPageNumber, true},
    {PersonPageNumber, "Expenses1", ExpensePageNumber, true},
    {PersonPageNumber, "Assumptions1", AssumptionsPageNumber, true},
    {PersonPageNumber, "close", GraphPageNumber, true},
    {PersonPageNumber, "About1", AboutPage, false},
    // The summary's item for the personal data page is its "Expenses1".
    {ExpensePageNumber, "Graph1", GraphPageNumber, true},
    {ExpensePageNumber, "Plan1", PlanPageNumber, true},
    {ExpensePageNumber, "Expenses1", PersonPageNumber, true},
    {ExpensePageNumber, "Assets1", AssetsPageNumber, true},
    {ExpensePageNumber, "Income1", IncomePageNumber, true},
    {ExpensePageNumber, "axes1", TaxPageNumber, true},
    {ExpensePageNumber, "Assumptions1", AssumptionsPageNumber, true},
    {ExpensePageNumber, "close", GraphPageNumber, true},
    {ExpensePageNumber, "About1", AboutPage, false},
    {ExpensePageNumber, "Button1", HomePageNumber, false},
    {ExpensePageNumber, "Button2", AutoPageNumber, false},
    {ExpensePageNumber, "Button3", MedicalPageNumber, false},
    {ExpensePageNumber, "Button4", CommunicationPageNumber, false},
    {ExpensePageNumber, "Button5", EntertainmentPageNumber, false},
    {ExpensePageNumber, "Button6", FoodPageNumber, false},
    {ExpensePageNumber, "Button7", EducationPageNumber, false},
    {ExpensePageNumber, "Button8", OtherPageNumber, false},
    {IncomePageNumber, "Graph1", GraphPageNumber, true},
    {IncomePageNumber, "Plan1", PlanPageNumber, true},
    {IncomePageNumber, "PersonalData1", PersonPageNumber, true},
    {IncomePageNumber, "Assets1", AssetsPageNumber, true},
    {IncomePageNumber, "axes1", TaxPageNumber, true},
    {IncomePageNumber, "Expenses1", ExpensePageNumber, true},
    {IncomePageNumber, "Assumptions1", AssumptionsPageNumber, true},
    {IncomePageNumber, "close", GraphPageNumber, true},
    {IncomePageNumber, "About1", AboutPage, false},
    {AssetsPageNumber, "Graph1", GraphPageNumber, true},
    {AssetsPageNumber, "Plan1", PlanPageNumber, true},
    {AssetsPageNumber, "PersonalData1", PersonPageNumber, true},
    {AssetsPageNumber, "Income1", IncomePageNumber, true},
    {AssetsPageNumber, "axes1", TaxPageNumber, true},
    {AssetsPageNumber, "Expenses1", ExpensePageNumber, true},
    {AssetsPageNumber, "Assumptions1", AssumptionsPageNumber, true},
    {AssetsPageNumber, "Button1", HomeStatusPageNumber, true},
    {AssetsPageNumber, "close", GraphPageNumber, true},
    {AssetsPageNumber, "About1", AboutPage, false},
    {TaxPageNumber, "Graph1", GraphPageNumber, true},
    {TaxPageNumber, "Plan1", PlanPageNumber, true},
    {TaxPageNumber, "PersonalData1", PersonPageNumber, true},
    {TaxPageNumber, "Assets1", AssetsPageNumber, true},
    {TaxPageNumber, "Income1", IncomePageNumber, true},
    {TaxPageNumber, "Expenses1", ExpensePageNumber, true},
    {TaxPageNumber, "Assumptions1", AssumptionsPageNumber, true},
    {TaxPageNumber, "close", GraphPageNumber, true},
    {TaxPageNumber, "About1", AboutPage, false},
    {AssumptionsPageNumber, "Graph1", GraphPageNumber, true},
    {AssumptionsPageNumber, "Plan1", PlanPageNumber, true},
    {AssumptionsPageNumber, "PersonalData1", PersonPageNumber, true},
    {AssumptionsPageNumber, "Assets1", AssetsPageNumber, true},
    {AssumptionsPageNumber, "Income1", IncomePageNumber, true},
    {AssumptionsPageNumber, "axes1", TaxPageNumber, true},
    {AssumptionsPageNumber, "Expenses1", ExpensePageNumber, true},
    {AssumptionsPageNumber, "close", GraphPageNumber, true},
    {AssumptionsPageNumber, "About1", AboutPage, false},
    {HomePageNumber, "Return1", ExpensePageNumber, true},
    {HomePageNumber, "close", ExpensePageNumber, true},
    {HomePageNumber, "About1", AboutPage, false},
    {AutoPageNumber, "Summary1", ExpensePageNumber, true},
    {AutoPageNumber, "close", ExpensePageNumber, true},
    {AutoPageNumber, "About1", AboutPage, false},
    {MedicalPageNumber, "Summary1", ExpensePageNumber, true},
    {MedicalPageNumber, "close", ExpensePageNumber, true},
    {MedicalPageNumber, "About1", AboutPage, false},
    {CommunicationPageNumber, "Summary1", ExpensePageNumber, true},
    {CommunicationPageNumber, "close", ExpensePageNumber, true},
    {CommunicationPageNumber, "About1", AboutPage, false},
    {EntertainmentPageNumber, "Summary1", ExpensePageNumber, true},
    {EntertainmentPageNumber, "close", ExpensePageNumber, true},
    {EntertainmentPageNumber, "About1", AboutPage, false},
    {FoodPageNumber, "Summary1", ExpensePageNumber, true},
    {FoodPageNumber, "close", ExpensePageNumber, true},
    {FoodPageNumber, "About1", AboutPage, false},
    {EducationPageNumber, "Summary1", ExpensePageNumber, true},
    {EducationPageNumber, "close", ExpensePageNumber, true},
    {EducationPageNumber, "About1", AboutPage, false},
    {OtherPageNumber, "Summary1", ExpensePageNumber, true},
    {OtherPageNumber, "close", ExpensePageNumber, true},
    {OtherPageNumber, "About1", AboutPage, false},
    {HomeStatusPageNumber, "Return1", AssetsPageNumber, true},
    {HomeStatusPageNumber, "close", AssetsPageNumber, true},
    {HomeStatusPageNumber, "About1", AboutPage, false},
};

// Linear search; a WayOut row whose page has no Field ends the test with a logic_error rather than
// reading an absent row.
const Field& FieldOf(int page) {
    for (const Field& field : Fields) {
        if (field.page == page) return field;
    }
    throw std::logic_error("no field for the page");
}

// AboutPage is 0, which is no page number, so the About window is taken directly and the others
// through PageWindow.
ui::Form& Target(Planner& planner, int number) {
    if (number == AboutPage) return planner.f20about();
    return planner.PageWindow(number);
}

// From the graph page as a user goes: a category page through the summary, the home status
// page through the assets page; the pages that fill at their paint are filled.
Page& Reach(HeadlessPlanner& run, int number) {
    Planner& planner = run.Planner();
    Page* at = &planner.f1graph();
    // A category page is reached only from the summary, so the walk goes graph, then expense
    // summary, then the category page.
    if (IsCategoryPage(number)) {
        at->LeaveTo(ExpensePageNumber);
        at = &planner.f4expense();
    } else if (number == HomeStatusPageNumber) {
        at->LeaveTo(AssetsPageNumber);
        at = &planner.f6assets();
    }
    // For any other page this leaves the graph page straight for the wanted one.
    at->LeaveTo(number);
    // Calls posted while leaving are run here, before the page is returned, so the test starts
    // from the page as it stands after them.
    run.App.RunPostedCalls();
    return planner.PageWindow(number);
}

// Tries the close box first, then a menu item of that name, then a button, so a menu item wins
// over a button of the same name.
void Leave(Page& page, const char* command) {
    if (std::string(command) == "close") {
        page.UserClose();
    } else if (auto* item = page.Find<ui::MenuItem>(command)) {
        item->UserClick();
    } else {
        page.Find<ui::Button>(command)->UserClick();
    }
}

TEST(WaysOutTest, EachWayOutReadsThePageOrLeavesItUnreadAsItShould) {
    for (const WayOut& way : WaysOut) {
        const Field& field = FieldOf(way.page);
        // A new planner per row keeps one row's refused or read entry from carrying into the next.
        HeadlessPlanner run;
        Planner& planner = run.Planner();
        Prepare(planner.Plan);
        Page& page = Reach(run, way.page);
        SCOPED_TRACE(page.Name() + " " + way.command);
        ui::Edit& edit = *page.Find<ui::Edit>(field.edit);
        // Kept so the test can check that a refused leave records no new previous page.
        const int previous = planner.State.PreviousPage;
        const long double shown = field.value(planner.Plan);
        // Stops the row at once if the prepared value already equals the expected read, since the
        // read check would then prove nothing.
        ASSERT_NE(shown, field.read);
        if (way.reads && field.typed) {
            // "1.5x" is not a number; the error box is expected before Leave, because Leave is
            // what raises it.
            edit.UserType("1.5x");
            run.ExpectPageBox(page, ui::MessageKind::Error, "Data entry error please correct.");
            Leave(page, way.command);
            // The page must stay shown after the refusal; the good entry below is then made on the
            // same page.
            EXPECT_TRUE(page.Visible()) << "a bad entry keeps the page";
            EXPECT_EQ(planner.State.PreviousPage, previous);
        }
        // The summary's amount is put in with SetText, since the summary's amounts are not typed
        // by the user.
        if (field.typed) {
            edit.UserType(field.entry);
        } else {
            edit.SetText(field.entry);
        }
        // Second leave: with a good entry the page must close and the target window show.
        Leave(page, way.command);
        EXPECT_FALSE(page.Visible());
        EXPECT_TRUE(Target(planner, way.target).Visible());
        // The graph and plan pages recalculate, which renews the summary's amounts.
        const bool renewed = !field.typed && way.target <= PlanPageNumber;
        if (!renewed) {
            // A reading way must store the read value; any other way must leave the value shown
            // before the entry.
            EXPECT_EQ(field.value(planner.Plan), way.reads ? field.read : shown);
        }
    }
}

}  // namespace

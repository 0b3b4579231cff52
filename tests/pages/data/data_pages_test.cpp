// What every data page shares: a fill then a read changes no plan value and shows no box, an
// unreadable entry in any field refuses the page at the page's position, keeping what was typed,
// and no row that nobody can type into refuses it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "planner/pages/pages.hpp"
#include "planner/plan/plan_file.hpp"
#include "tests/support/headless_planner.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace pages;
using test_support::HeadlessPlanner;
using test_support::TestMachine;

const char* const SamplePlans[] = {"Double.plan",  "Higher.plan",  "Lower.plan",
                                   "Married.plan", "Single1.plan", "Single2.plan"};

std::vector<DataPage*> DataPages(Planner& planner) {
    std::vector<DataPage*> found;
    for (int page = FirstPageNumber; page <= LastPageNumber; ++page) {
        if (auto* data = dynamic_cast<DataPage*>(&planner.PageWindow(page))) found.push_back(data);
    }
    return found;
}

// As the graph page's menus do, and the message loop's next turn, where the pages that fill at
// their next paint are filled.
void Open(Planner& planner, DataPage& page) {
    planner.f1graph().LeaveTo(page.Number());
    page.Paint();
    planner.App().RunPostedCalls();
}

// The close box's question, which reads the page without leaving it.
bool Accepts(DataPage& page) {
    bool canClose = true;
    page.OnCloseQuery(canClose);
    return canClose;
}

// An entry that no codec but the text reads, and one each that only some refuse.
const char* RefusedBy(Codec codec) {
    switch (codec) {
        case Codec::Rate:
            return "1.5x";
        case Codec::Text:
            return nullptr;
        default:
            return "-5";
    }
}

TEST(DataPages, AFillThenAReadChangesNoPlanValueAndShowsNoBox) {
    HeadlessPlanner run;
    Planner& planner = run.Planner();
    for (const char* sample : SamplePlans) {
        ASSERT_TRUE(run.LoadPlan(TestMachine::DistributionFile(sample)));
        for (DataPage* page : DataPages(planner)) {
            SCOPED_TRACE(std::string(sample) + " on page " + std::to_string(page->Number()));
            Open(planner, *page);
            // The plan as the fill leaves it: the education and special events pages raise past
            // years to the calendar year there, in the plan itself (their own tests cover it).
            const plan::Plan before = planner.Plan;
            EXPECT_TRUE(Accepts(*page));
            EXPECT_EQ(planner.Plan, before);
            page->Hide();
        }
    }
    EXPECT_TRUE(run.Shown().empty());
}

// The instructions below the fields offer their hint on every page but the home expenses page.
TEST(DataPages, TheInstructionsShowTheirHint) {
    HeadlessPlanner run;
    for (DataPage* page : DataPages(run.Planner())) {
        SCOPED_TRACE(page->Name());
        const bool hinted = page->Name() != "f9home";
        const auto* memo = page->Find<ui::Memo>("Memo1");
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->Hint(), hinted ? "Scroll for more instructions" : "");
        EXPECT_EQ(memo->ShowHint(), hinted);
    }
}

// From the start, each page's memo opens with its instructions, a sentence of them quoted (the
// education page writes its own at each activation).
TEST(DataPages, EachMemoHoldsItsPagesInstructionsFromTheStart) {
    HeadlessPlanner run;
    const struct {
        const char* window;
        const char* quoted;
    } pages[] = {
        {"f3person", "INSTRUCTIONS\r\n"},
        {"f4expense", "This is the annual expense summary page."},
        {"f5income", "INSTRUCTIONS\r\n"},
        {"f6assets", "Cash and most bank balances should be included with Taxable Investments."},
        {"f7tax", "INSTRUCTIONS\r\n"},
        {"f8assum", "All projected values are entered in percent."},
        {"f9home", "Enter totals for one year."},
        {"f10auto", "The sum of the two time periods is used to set each cars replacement"},
        {"f11med", "Enter totals for one year."},
        {"f16other",
         "Use this page to enter expenses not already covered in other items on the "
         "summary page."},
    };
    for (const auto& page : pages) {
        Page* window = nullptr;
        for (Page* each : run.Planner().Windows()) {
            if (each->Name() == page.window) window = each;
        }
        ASSERT_NE(window, nullptr) << page.window;
        const std::string& memo = window->Find<ui::Memo>("Memo1")->Text();
        EXPECT_EQ(memo.rfind("INSTRUCTIONS\r\n", 0), 0u) << page.window;
        EXPECT_NE(memo.find(page.quoted), std::string::npos) << page.window;
    }
}

TEST(DataPages, AnUnreadableEntryInAnyFieldRefusesThePageAndKeepsTheText) {
    HeadlessPlanner run;
    Planner& planner = run.Planner();
    ASSERT_TRUE(run.LoadPlan(TestMachine::DistributionFile("Double.plan")));
    for (DataPage* page : DataPages(planner)) {
        // The rows as the plan's fill binds them; a page whose rows follow a choice binds anew.
        Open(planner, *page);
        const std::vector<FieldBinding> rows = page->Fields();
        page->Hide();
        for (const FieldBinding& row : rows) {
            const char* bad = RefusedBy(row.Kind);
            if (row.ShownOnly || bad == nullptr) continue;
            SCOPED_TRACE("page " + std::to_string(page->Number()) + " " + row.Edit->Name());
            Open(planner, *page);
            // Rows the program works out, and those the layout hides, cannot be typed into.
            if (!row.Edit->Editable()) {
                page->Hide();
                continue;
            }
            run.ExpectPageBox(*page, ui::MessageKind::Error, "Data entry error please correct.");
            row.Edit->UserType(bad);
            page->UserClose();
            EXPECT_TRUE(page->Visible());
            EXPECT_EQ(row.Edit->Text(), bad);
            EXPECT_EQ(run.Messages.Pending(), 0u);
            page->Hide();
        }
    }
}

TEST(DataPages, AnAmountAboveTheLargestAPageTakesIsRefusedAndNotStored) {
    HeadlessPlanner run;
    Planner& planner = run.Planner();
    ASSERT_TRUE(run.LoadPlan(TestMachine::DistributionFile("Double.plan")));
    struct Field {
        int page;
        const char* edit;
        rtl::Money plan::Plan::*value;
    };
    const Field fields[] = {{FoodPageNumber, "Edit1", &plan::Plan::Groceries},
                            {IncomePageNumber, "Edit2", &plan::Plan::Salary1}};
    struct Entry {
        const char* typed;
        bool accepted;
    };
    const Entry entries[] = {{"999,999,999,999,999", true},
                             {"1,000,000,000,000,000", false},
                             {"9223372036854775807", false}};
    for (const Field& field : fields) {
        auto& page = dynamic_cast<DataPage&>(planner.PageWindow(field.page));
        for (const Entry& entry : entries) {
            SCOPED_TRACE(page.Name() + " " + entry.typed);
            Open(planner, page);
            rtl::Money& stored = planner.Plan.*field.value;
            const rtl::Money before = stored;
            page.Find<ui::Edit>(field.edit)->UserType(entry.typed);
            if (!entry.accepted)
                run.ExpectPageBox(page, ui::MessageKind::Error, "Data entry error please correct.");
            page.UserClose();
            planner.App().RunPostedCalls();
            EXPECT_EQ(page.Visible(), !entry.accepted);
            EXPECT_EQ(stored, entry.accepted ? LargestTypedAmount : before);
            EXPECT_EQ(run.Messages.Pending(), 0u);
            page.Hide();
        }
    }
    EXPECT_EQ(run.Shown().size(), 4u) << "no box but the four refusals";
}

TEST(DataPages, ATextThePlanFileCannotHoldIsNotTakenSoTheNextOpenShowsWhatWasSeen) {
    HeadlessPlanner run;
    Planner& planner = run.Planner();
    ASSERT_TRUE(run.LoadPlan(TestMachine::DistributionFile("Double.plan")));
    // "Ł" and the emoji are not in CP-1252, the dash, the euro sign and "é" are; a plan line
    // holds 4,096 of them. A line break is one blank; the tab and the C1 control are left out.
    std::string typed = "\u0141ukasz\U0001F600\r\nNowak\t \u2013\u0081 \u20AC\n";
    std::string kept = "ukasz Nowak \u2013 \u20AC ";
    for (int n = 0; n < 5000; ++n) typed += "\u00E9";
    for (int n = 16; n < 4096; ++n) kept += "\u00E9";
    // The two names, the five event titles and the five other-expense titles.
    DataPage& person = planner.f3person();
    DataPage& other = planner.f16other();
    const std::pair<DataPage*, std::vector<const char*>> pages[] = {
        {&person, {"Edit1", "Edit5"}},
        {&other,
         {"Edit12", "Edit15", "Edit18", "Edit21", "Edit24", "Edit6", "Edit7", "Edit8", "Edit9",
          "Edit10"}}};
    std::vector<ui::Edit*> texts;
    for (const auto& [page, edits] : pages) {
        Open(planner, *page);
        for (const char* name : edits) {
            SCOPED_TRACE(page->Name() + " " + name);
            ui::Edit& edit = *page->Find<ui::Edit>(name);
            texts.push_back(&edit);
            edit.UserType(typed);
            EXPECT_EQ(edit.Text(), kept);
            edit.UserType(kept + "x");
            EXPECT_EQ(edit.Text(), kept) << "a full edit takes no more";
        }
        EXPECT_TRUE(Accepts(*page));
        page->Hide();
    }
    testing_support::TempFolder folder;
    plan::SavePlan(planner.Plan, folder.Path("Texts.plan"));
    for (ui::Edit* edit : texts) edit->SetText({});
    ASSERT_TRUE(run.LoadPlan(folder.Path("Texts.plan")));
    for (const auto& [page, edits] : pages) {
        Open(planner, *page);
        page->Hide();
    }
    for (const ui::Edit* edit : texts) EXPECT_EQ(edit->Text(), kept) << edit->Name();
    EXPECT_TRUE(run.Shown().empty());
}

// The rows each page hides or shows read-only in a layout, by hand: a negative amount there, as
// a plan file can hold one, cannot be corrected, so it must not keep the user on the page.
TEST(DataPages, ARowNobodyCanTypeIntoNeverRefusesThePage) {
    struct Row {
        int page;
        const char* edit;
        bool secondPerson;
        int choice;  // the filing status on the taxes page, the home status on its own page
    };
    const Row rows[] = {
        // Person 2 hidden; the payroll taxes and the total worked out.
        {TaxPageNumber, "Edit3", false, 1},
        {TaxPageNumber, "Edit4", false, 1},
        {TaxPageNumber, "Edit5", false, 1},
        {TaxPageNumber, "Edit6", false, 1},
        {TaxPageNumber, "Edit7", false, 1},
        {TaxPageNumber, "Edit8", false, 1},
        {TaxPageNumber, "Edit9", false, 1},
        // Joint filing hides person 2's income taxes.
        {TaxPageNumber, "Edit5", true, 2},
        {TaxPageNumber, "Edit6", true, 2},
        {TaxPageNumber, "Edit7", true, 2},
        {TaxPageNumber, "Edit8", true, 2},
        {IncomePageNumber, "Edit7", false, 0},
        {IncomePageNumber, "Edit8", false, 0},
        {IncomePageNumber, "Edit9", false, 0},
        {IncomePageNumber, "Edit10", false, 0},
        {MedicalPageNumber, "Edit5", false, 0},
        {MedicalPageNumber, "Edit6", false, 0},
        {MedicalPageNumber, "Edit7", false, 0},
        {MedicalPageNumber, "Edit8", false, 0},
        {MedicalPageNumber, "Edit9", true, 0},
        {AssetsPageNumber, "Edit7", true, 0},
        {AssetsPageNumber, "Edit8", true, 0},
        {HomeStatusPageNumber, "Edit1", true, 1},
        {HomeStatusPageNumber, "Edit3", true, 1},
        {HomeStatusPageNumber, "Edit9", true, 2},
        {HomeStatusPageNumber, "Edit5", true, 5},
        {ExpensePageNumber, "Edit1", true, 0},
        {ExpensePageNumber, "Edit2", true, 0},
        {ExpensePageNumber, "Edit3", true, 0},
        {ExpensePageNumber, "Edit4", true, 0},
        {ExpensePageNumber, "Edit5", true, 0},
        {ExpensePageNumber, "Edit6", true, 0},
        {ExpensePageNumber, "Edit7", true, 0},
        {ExpensePageNumber, "Edit8", true, 0},
        {ExpensePageNumber, "Edit9", true, 0},
        {ExpensePageNumber, "Edit10", true, 0},
        {ExpensePageNumber, "Edit11", true, 0},
        {HomePageNumber, "Edit6", true, 0},
        {HomePageNumber, "Edit7", true, 0},
        {HomePageNumber, "Edit8", true, 0},
        {CommunicationPageNumber, "Edit9", true, 0},
        {EntertainmentPageNumber, "Edit9", true, 0},
        {FoodPageNumber, "Edit9", true, 0},
        {OtherPageNumber, "Edit11", true, 0},
    };
    HeadlessPlanner run;
    Planner& planner = run.Planner();
    plan::Plan& p = planner.Plan;
    ASSERT_TRUE(run.LoadPlan(TestMachine::DistributionFile("Double.plan")));
    for (const Row& row : rows) {
        auto& page = dynamic_cast<DataPage&>(planner.PageWindow(row.page));
        SCOPED_TRACE(page.Name() + " " + row.edit);
        p.SecondPerson = row.secondPerson;
        if (row.page == TaxPageNumber) p.FilingStatus = row.choice;
        if (row.page == HomeStatusPageNumber) p.HomeStatus = row.choice;
        Open(planner, page);
        ui::Edit& edit = *page.Find<ui::Edit>(row.edit);
        ASSERT_FALSE(edit.Visible() && !edit.ReadOnly()) << "the user could type here";
        edit.SetText("(-$7)");
        EXPECT_TRUE(Accepts(page));
        page.Hide();
    }
    EXPECT_TRUE(run.Shown().empty());
}

}  // namespace

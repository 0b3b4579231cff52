// Every field of the data and category pages, from the pages' layouts: the plan value each edit
// fills, typed as a user types it, read when the page is left, kept through a save and an open
// and shown again; what each shown-only field shows; and the order the Tab key takes. The tables
// of the seven data pages are here, those of the category pages beside the category page tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "planner/pages/pages.hpp"
#include "planner/plan/plan_file.hpp"
#include "tests/pages/data/page_fields_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace page_fields {

using namespace pages;

namespace {

// Each table gives its name, its page's number and the menu item that leaves it, then its rows. An
// Entry row gives the edit, the plan value it fills, the text typed, the value the read must store
// and its place in tab order. A Stop row gives only a control and a tab place. A Shown row gives
// only the field and the value it shows.
const std::vector<PageTable> Tables = {
    {"PersonalData",
     PersonPageNumber,
     "Graph1",
     {
         Choice("CheckBox2", &Plan::SecondPerson, false, true),
         Entry("Edit1", &Plan::Name1, "Ada Quill", 0),
         // Ages the read keeps as typed: within 15 to 90, no start age below the current one.
         Entry("Edit2", &Plan::Age1, "47", 47, 1),
         Entry("Edit10", &Plan::EmploymentAge1, "48", 48, 2),
         Entry("Edit3", &Plan::RetirementAge1, "63", 63, 3),
         Entry("Edit12", &Plan::PensionAge1, "66", 66, 4),
         Entry("Edit4", &Plan::SocialSecurityAge1, "67", 67, 5),
         Entry("Edit5", &Plan::Name2, "Ben Quill", 6),
         Entry("Edit6", &Plan::Age2, "44", 44, 7),
         Entry("Edit11", &Plan::EmploymentAge2, "45", 45, 8),
         Entry("Edit7", &Plan::RetirementAge2, "61", 61, 9),
         Entry("Edit9", &Plan::PensionAge2, "62", 62, 10),
         Entry("Edit8", &Plan::SocialSecurityAge2, "68", 68, 11),
     }},
    {"Income",
     IncomePageNumber,
     "Graph1",
     {
         Shown("Label10", &Plan::Name1),
         Entry("Edit2", &Plan::Salary1, "$61,500", 61500, 0),
         Entry("Edit3", &Plan::TaxDeferredContribution1, "$4,100", 4100, 1),
         Entry("Edit4", &Plan::Pension1, "$12,300", 12300, 2),
         Entry("Edit5", &Plan::SocialSecurity1, "$18,700", 18700, 3),
         Shown("Label9", &Plan::Name2),
         Entry("Edit7", &Plan::Salary2, "$52,400", 52400, 4),
         Entry("Edit8", &Plan::TaxDeferredContribution2, "$3,900", 3900, 5),
         Entry("Edit9", &Plan::Pension2, "$9,800", 9800, 6),
         Entry("Edit10", &Plan::SocialSecurity2, "$16,200", 16200, 7),
     }},
    {"Assets",
     AssetsPageNumber,
     "Graph1",
     {
         Entry("Edit1", &Plan::TaxableBalance, "$83,250", 83250, 0),
         Entry("Edit2", &Plan::TaxDeferredBalance, "$142,600", 142600, 1),
         Entry("Edit4", &Plan::CurrentDebt, "$7,400", 7400, 2),
         Entry("Edit6", &Plan::DebtYears, "4", 4, 3),
         Stop("Button1", 4),
         Shown("Edit7", &Plan::HomeAssets),
         Shown("Edit8", &Plan::CurrentNetWorth),
     }},
    // The home status page: one table per status, as each shows its own rows.
    {"HomeStatusRent",
     HomeStatusPageNumber,
     "Return1",
     {
         Choice("RadioButton1", &Plan::HomeStatus, 2, 1),
         Entry("Edit9", &Plan::AnnualRent, "$14,400", 14400, 8),
         Stop("Panel1", 10),
     }},
    {"HomeStatusOwn",
     HomeStatusPageNumber,
     "Return1",
     {
         Choice("RadioButton2", &Plan::HomeStatus, 1, 2),
         Entry("Edit3", &Plan::HomeValue, "$355,000", 355000, 2),
         Entry("Edit4", &Plan::HomeTax, "$4,650", 4650, 3),
         Entry("Edit5", &Plan::MortgageBalance, "$171,000", 171000, 4),
         Entry("Edit6", &Plan::MortgageYears, "23", 23, 5),
         Stop("Panel1", 10),
     }},
    {"HomeStatusRentThenBuy",
     HomeStatusPageNumber,
     "Return1",
     {
         Choice("RadioButton3", &Plan::HomeStatus, 2, 3),
         Entry("Edit3", &Plan::YearsToMove, "7", 7, 2),
         Entry("Edit4", &Plan::NewHomePrice, "$265,000", 265000, 3),
         Entry("Edit5", &Plan::NewMortgage, "$190,000", 190000, 4),
         Entry("Edit6", &Plan::NewHomeTax, "$3,350", 3350, 5),
         Entry("Edit9", &Plan::AnnualRent, "$13,800", 13800, 8),
         Stop("Panel1", 10),
     }},
    {"HomeStatusOwnThenBuy",
     HomeStatusPageNumber,
     "Return1",
     {
         Choice("RadioButton4", &Plan::HomeStatus, 2, 4),
         Entry("Edit1", &Plan::HomeValue, "$412,000", 412000, 0),
         Entry("Edit2", &Plan::HomeTax, "$5,300", 5300, 1),
         Entry("Edit3", &Plan::MortgageBalance, "$188,000", 188000, 2),
         Entry("Edit4", &Plan::MortgageYears, "17", 17, 3),
         Entry("Edit5", &Plan::YearsToMove, "6", 6, 4),
         Entry("Edit6", &Plan::NewHomePrice, "$275,000", 275000, 5),
         Entry("Edit7", &Plan::NewMortgage, "$120,000", 120000, 6),
         Entry("Edit8", &Plan::NewHomeTax, "$3,900", 3900, 7),
         Stop("Panel1", 10),
     }},
    {"HomeStatusOwnThenRent",
     HomeStatusPageNumber,
     "Return1",
     {
         Choice("RadioButton5", &Plan::HomeStatus, 2, 5),
         Entry("Edit1", &Plan::HomeValue, "$398,000", 398000, 0),
         Entry("Edit2", &Plan::HomeTax, "$5,100", 5100, 1),
         Entry("Edit3", &Plan::MortgageBalance, "$96,000", 96000, 2),
         Entry("Edit4", &Plan::MortgageYears, "12", 12, 3),
         Entry("Edit6", &Plan::YearsToMove, "9", 9, 5),
         Entry("Edit8", &Plan::AnnualRent, "$15,600", 15600, 7),
         Stop("Panel1", 10),
     }},
    {"Taxes",
     TaxPageNumber,
     "Graph1",
     {
         Choice("RadioButton3", &Plan::FilingStatus, 2, 3),
         Shown("Label10", &Plan::Name1),
         Entry("Edit1", &Plan::FederalTax1, "$7,150", 7150, 0),
         Entry("Edit2", &Plan::StateTax1, "$2,350", 2350, 1),
         Shown("Edit3", &Plan::SocialSecurityTax1),
         Shown("Edit4", &Plan::MedicareTax1),
         Shown("Label9", &Plan::Name2),
         Entry("Edit5", &Plan::FederalTax2, "$5,950", 5950, 2),
         Entry("Edit6", &Plan::StateTax2, "$1,750", 1750, 3),
         Shown("Edit7", &Plan::SocialSecurityTax2),
         Shown("Edit8", &Plan::MedicareTax2),
         Shown("Edit9", &Plan::TotalTaxes),
         Stop("GroupBox1", 4),
     }},
    {"Assumptions",
     AssumptionsPageNumber,
     "Graph1",
     {
         Entry("Edit1", &Plan::CalendarYear, "2031", 2031, 0),
         // Rates a binary fraction holds exactly, written as the fill writes them.
         Entry("Edit2", &Plan::InflationRate, "2.75", 2.75L, 1),
         Entry("Edit3", &Plan::MortgageRate, "6.25", 6.25L, 2),
         Entry("Edit4", &Plan::RealEstateGrowth, "1.75", 1.75L, 3),
         Entry("Edit5", &Plan::TaxableReturn, "2.25", 2.25L, 4),
         Entry("Edit6", &Plan::TaxDeferredReturn, "3.50", 3.5L, 5),
         Entry("Edit7", &Plan::SalaryGrowth1, "1.25", 1.25L, 6),
         Entry("Edit8", &Plan::SalaryGrowth2, "0.75", 0.75L, 7),
         Entry("Edit9", &Plan::PensionCola1, "0.50", 0.5L, 8),
         Entry("Edit10", &Plan::PensionCola2, "0.25", 0.25L, 9),
         Entry("Edit11", &Plan::RetirementReduction, "12.5", 12.5L, 11),
     },
     "You have changed the current year. This\r\nmay have affected the current ages on\r\nthe "
     "personal page. Would you like revise\r\nthem now?"},
    // Nothing is typed here: each amount is shown, and the read takes the first eight back.
    {"ExpenseSummary",
     ExpensePageNumber,
     "Graph1",
     {
         Stop("Button1", 0),
         Shown("Edit1", &Plan::HomeExpenses),
         Stop("Button3", 1),
         Shown("Edit3", &Plan::MedicalExpenses),
         Stop("Button4", 2),
         Shown("Edit4", &Plan::CommunicationExpenses),
         Stop("Button5", 3),
         Shown("Edit5", &Plan::EntertainmentExpenses),
         Stop("Button6", 4),
         Shown("Edit6", &Plan::FoodExpenses),
         Stop("Button8", 5),
         Shown("Edit8", &Plan::OtherExpenses),
         Stop("Button2", 6),
         Shown("Edit2", &Plan::AutoExpenses),
         Stop("Button7", 7),
         Shown("Edit7", &Plan::EducationExpenses),
         Shown("Edit9", &Plan::DebtPayment),
         Shown("Edit11", &Plan::TotalTaxes),
         Shown("Edit10", &Plan::TotalExpenses),
     }},
};

}  // namespace

// For each table, the shown fields are checked, each typed row is typed, and the page is left by
// its exit. The stored values are then checked, saved and opened again. Last, the page's text and
// choices are checked once more.
TEST_P(DataPageFieldsTest, EachFieldFillsItsPlanValueWhichASaveAndAnOpenShowAgain) {
    // One of the Tables entries, as the instantiation below hands them out.
    const PageTable& table = GetParam();
    OpenAndChoose();
    // Checked before anything is typed, so each shown field reflects the plan as the fill found
    // it.
    ExpectShownValues();
    // Every value typed or shown differs from the others, so that two fields bound to each
    // other's values cannot pass, and no typed value or formed total is in the plan before.
    std::set<std::string> texts;
    for (const Row& row : table.rows) {
        if (row.kind == Kind::Shown) {
            // The set's insert reports false on a text already seen, such as a name equal to
            // another row's amount.
            EXPECT_TRUE(texts.insert(Displayed(row)).second) << row.control << " repeats a value";
        }
        if (IsFormed(row)) {
            // A total the read forms must differ from the plan beforehand; otherwise a read that
            // never wrote it would still pass the stored-value check below.
            EXPECT_NE(ValueIn(p, row.value), row.stored) << row.control << " holds it already";
        }
        // Choice and stop rows are not typed; only entry rows reach the typing below.
        if (row.kind != Kind::Typed) continue;
        EXPECT_TRUE(texts.insert(row.typed).second) << row.control << " repeats a value";
        // If the plan already held the value, a read that skipped this edit would still look
        // correct after leaving.
        EXPECT_NE(ValueIn(p, row.value), row.stored) << row.control << " holds it already";
        ui::Edit& edit = Control<ui::Edit>(row);
        // Typing into a disabled or read-only edit would test a field the user could never change.
        EXPECT_TRUE(edit.Usable() && !edit.ReadOnly()) << row.control << " cannot be typed into";
        edit.UserType(row.typed);
    }

    // Only the assumptions table carries a question. Its typed year 2031 differs from the plan's,
    // so leaving asks whether to revise the ages. Answering No lets the exit go on to its own
    // page.
    if (table.question) {
        run.ExpectPageBox(TablePage(), ui::MessageKind::Information, table.question,
                          ui::MessageButton::No);
    }
    // The exit reads the page before leaving it, so every typed text is parsed here.
    TablePage().Find<ui::MenuItem>(table.exit)->UserClick();
    // Pages that fill at their next paint are filled on the message loop's next turn, which this
    // runs before anything is checked.
    run.App.RunPostedCalls();
    // A page still visible means the read refused an entry; the checks that follow would then be
    // meaningless.
    ASSERT_FALSE(TablePage().Visible()) << "the page was refused";
    // Any box still queued as expected was never shown, so the question above must have been
    // asked.
    EXPECT_EQ(run.Messages.Pending(), 0u);
    ExpectStoredValues("when the page is left");
    ExpectShownValues(true);

    // The round trip through a plan file shows that the file writes and reads back every value
    // this table covers.
    testing_support::TempFolder folder;
    plan::SavePlan(p, folder.Path("Fields.plan"));
    // Loading replaces the planner's plan, so the checks below see only what the file kept.
    ASSERT_TRUE(run.LoadPlan(folder.Path("Fields.plan")));
    ExpectStoredValues("after the open");
    // Reopening fills the page from the loaded plan rather than keeping the texts typed before.
    Open();
    for (const Row& row : table.rows) {
        if (row.kind == Kind::Typed) {
            // Each typed text is written in the fill's own format, such as "$61,500" or "2.75", so
            // the refilled edit must match it character for character.
            EXPECT_EQ(Control<ui::Edit>(row).Text(), row.typed) << row.control;
        } else if (row.kind == Kind::Chosen) {
            // A choice row names either a check box or a radio button; when no check box has that
            // name, the radio button is looked up instead.
            auto* box = TablePage().Find<ui::CheckBox>(row.control);
            EXPECT_TRUE(box ? box->Checked() : Control<ui::RadioButton>(row).Checked())
                << row.control;
        }
    }
    // Formed totals and names shown must also come back unchanged after the open.
    ExpectShownValues();
}

// The Tab key runs through the controls the user can reach, in tab order, a group of radio
// buttons at its container's place; the Qt tests press the key in a real window.
TEST_P(DataPageFieldsTest, TheTabStopsRunInTheOrderOfTheLayout) {
    OpenAndChoose();
    std::vector<const ui::Control*> stops;
    // Only controls that take the Tab key and can be used count; a hidden or disabled edit is
    // skipped as the key would skip it.
    for (const auto& control : TablePage().Controls())
        if (control->TabStop() && control->Usable()) stops.push_back(control.get());
    // Sorting by tab order gives the order the key walks them in.
    std::sort(stops.begin(), stops.end(), [](const ui::Control* a, const ui::Control* b) {
        return a->TabOrder() < b->TabOrder();
    });
    std::vector<std::string> walked;
    for (const ui::Control* stop : stops) walked.push_back(stop->Name());

    std::vector<Row> declared;
    // Only rows with a tab place are expected. Gaps between places are allowed, since only their
    // relative order matters: the assumptions table jumps from 9 to 11.
    for (const Row& row : GetParam().rows)
        if (row.tab != NoTab) declared.push_back(row);
    std::sort(declared.begin(), declared.end(),
              [](const Row& a, const Row& b) { return a.tab < b.tab; });
    std::vector<std::string> expected;
    for (const Row& row : declared) expected.push_back(row.control);
    // For the assets table the walk must be exactly Edit1, Edit2, Edit4, Edit6, Button1. Any other
    // usable tab stop on the page, or one of these missing, fails the test.
    EXPECT_EQ(walked, expected);
}

// One instance per table, each named through TableName, so a failure names the page layout it came
// from.
INSTANTIATE_TEST_SUITE_P(Pages, DataPageFieldsTest, testing::ValuesIn(Tables), TableName);

}  // namespace page_fields

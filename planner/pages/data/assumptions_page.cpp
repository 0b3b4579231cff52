// The assumptions page: its rows, the year checks, the revise question and Default.
#include "planner/pages/data/assumptions_page.hpp"

#include <string>

#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "planner/plan/default_plan.hpp"
#include "platform/rtl/conversions.hpp"

namespace pages {

namespace {

// One assumption row: the label name, caption, vertical position, tab order and the text its edit
// starts with.
struct Row {
    const char* label;
    const char* caption;
    int top;
    int tabOrder;
    const char* design;
};

// In screen order; the edits are Edit1 to Edit11 in the same order.
constexpr std::array<Row, 11> Rows = {{
    {"Label1", "Current Calendar Year......................................", 4, 0, "2004"},
    {"Label2", "Expected Average Inflation Rate Percent........", 28, 1, "2.5"},
    {"Label3", "Home Mortgage Rate Percent.........................", 53, 2, "6.0"},
    {"Label10", "Real Estate Projected REAL Growth Rate......", 77, 3, "1.5"},
    {"Label4", "Taxable Investment REAL Return ...................", 102, 4, "1.5"},
    {"Label5", "Tax Deferred Investment REAL Return............", 126, 5, "3.0"},
    {"Label6", "Salary #1 expected REAL Growth Rate...........", 151, 6, "1.0"},
    {"Label7", "Salary #2 expected REAL Growth Rate...........", 175, 7, "1.0"},
    {"Label8", "Private Pension #1 expected COLA...................", 200, 8, "0"},
    {"Label9", "Private Pension #2 expected COLA .................", 224, 9, "0"},
    {"Label11", "Retirement Expense Reduction Percent..........", 249, 11, "10.0"},
}};

// The retirement reduction, the last rate, is shown with one decimal, every other with two.
constexpr std::size_t ReductionRate = 9;

// The argument indexes the ten rates, not Rows, so rate 9 belongs to Rows[10], Edit11. Worked:
// Decimals(9) is 1, and Decimals(0), for inflation, is 2.
int Decimals(std::size_t rate) { return rate == ReductionRate ? 1 : 2; }

// The edits are named Edit1 to Edit11 from n + 1, all at left 405 and 54 wide. The last row's tab
// order of 11 leaves 10 for the memo, so tabbing reaches the memo between Pension COLA #2 and the
// reduction.
std::array<ui::Edit*, 11> AddRows(Tf8assum& page) {
    std::array<ui::Edit*, 11> edits{};
    for (std::size_t n = 0; n < Rows.size(); ++n) {
        const Row& row = Rows[n];
        AddLabel(page, row.label, row.caption, 35, row.top, 368);
        edits[n] =
            &AddEntry(page, "Edit" + std::to_string(n + 1), 405, row.top, 54, 21, row.tabOrder);
        edits[n]->SetText(row.design);
    }
    return edits;
}

// CheckPage asks this when the year in the plan differs from YearBeforeEdit.
constexpr const char* ReviseQuestion =
    "You have changed the current year. This\r\nmay have affected the current ages on\r\nthe "
    "personal page. Would you like revise\r\nthem now?";

std::string InstructionText() {
    // Unlike the other pages, this text has its own number format section and uses none of the
    // shared hints.
    return "INSTRUCTIONS\r\n"
           "Revise any of the assumed rates and returns below. All projected values are entered "
           "in percent.\r\n"
           "\r\n"
           "CAUTION!\r\n"
           "The assumptions are projections of future events. The forecasts made from them come "
           "with no guarantee, and you rely on them at your own risk.\r\n"
           "\r\n"
           "DEFAULT\r\n"
           "If you change the assumptions you may reset them to the original values by clicking "
           "on the menu DEFAULT item above.\r\n"
           "\r\n"
           "CALENDAR YEAR\r\n"
           "The current calendar year is used to set the income tax inflation adjustment "
           "starting year. The program math model uses the 2004 federal income tax structure as "
           "a base with index and limit adjustments for inflation.\r\n"
           "\r\n"
           "INFLATION AND REAL RETURN\r\n"
           "The qualifying word REAL used above indicates that the return is measured in percent "
           "above the base inflation rate. For example, with an inflation rate of 3% a deposit "
           "that yields 5% has a REAL return of 2%.\r\n"
           "\r\n"
           "Inflation compounded over the past ten years was about 2.5%, and nothing guarantees "
           "that it stays so low. Try other rates to see their effect on your REAL net worth and "
           "cash flow.\r\n"
           "\r\n"
           "MORTGAGE and PROPERTY APPRECIATION\r\n"
           "Enter your mortgage rate or if you do not have one enter the current mortgage market "
           "rate. Real estate has tended to grow faster than inflation. The program assumes a "
           "property REAL growth rate of 1.5% above inflation.\r\n"
           "\r\n"
           "INVESTMENTS\r\n"
           "Returns depend on the risk taken, and tax deferred savings, being long term, can "
           "take more risk. The program assumes a tax deferred investment REAL return of 3.0% "
           "above inflation and a taxable REAL return of 1.5% above inflation. Change them if "
           "your tolerance for risk is higher or lower.\r\n"
           "\r\n"
           "SALARY\r\n"
           "Salary #1 is for the first person and salary #2 for the second person named on the "
           "program personal data page. Salary REAL growth rates of 1.0% are assumed for each. "
           "This means that in 30 years their salaries will increase about 35% in REAL terms. "
           "Enter zero for a salary that just keeps up with inflation, and a negative percent "
           "for one that falls behind it. For example use (-0.35) to indicate that you expect "
           "your salary to fall behind by about 10% in the next 30 years.\r\n"
           "\r\n"
           "PRIVATE PENSIONS\r\n"
           "Many private pensions have no cost of living adjustment and so shrink in REAL "
           "terms. The program assumes the private pension COLA is zero for both the first and "
           "second person. If you think your pension has a full COLA then use the same rate as "
           "used for inflation for the COLA rate.\r\n"
           "\r\n"
           "SOCIAL SECURITY\r\n"
           "This software assumes that the social security COLA will continue without "
           "reduction.\r\n"
           "\r\n"
           "RETIREMENT EXPENSE REDUCTION\r\n"
           "Expenses often fall after retirement. To account for this, the programs assumes a "
           "10 percent reduction in real discretionary expenses after retirement. This "
           "reduction is not applied to utility payments, insurance payments, medical expenses, "
           "taxes, rents, mortgage or debt paymenents. You may change the percentage. If you "
           "are already retired the reduction is not applied.\r\n"
           "\r\n"
           "NUMBER FORMAT\r\n"
           "This is the only page in the program that accepts decimal number entries. The "
           "calendar year is still a whole number; all other values may be entered as decimal "
           "percentages.";
}

}  // namespace

Tf8assum::Tf8assum(const ui::FormInit& init, Planner& planner)
    : DataPage(init, planner, PageTable[WindowIndex]),
      Edits(AddRows(*this)),
      Memo1(AddInstructionMemo(*this, 13, 280, 472, 225, 10)) {
    Memo1.SetMaxLength(1000);
    plan::Plan& p = planner.Plan;
    // The ten rates, in Rows order after the calendar year. Rate n binds Edits[n + 1], and
    // Default1Click takes plan::DefaultRates in this same order.
    const std::array<rtl::Rate*, 10> rates = {
        &p.InflationRate,     &p.MortgageRate,       &p.RealEstateGrowth, &p.TaxableReturn,
        &p.TaxDeferredReturn, &p.SalaryGrowth1,      &p.SalaryGrowth2,    &p.PensionCola1,
        &p.PensionCola2,      &p.RetirementReduction};
    // The calendar year is bound first, as a whole number; the rates follow as percents with
    // Decimals(n) places.
    std::vector<FieldBinding> rows = {WholeNumber(*Edits[0], p.CalendarYear)};
    for (std::size_t n = 0; n < rates.size(); ++n)
        rows.push_back(Percent(*Edits[n + 1], *rates[n], Decimals(n)));
    Bind(std::move(rows));
    SetInstructions(Memo1, InstructionText());
    AddMenus();
}

void Tf8assum::AddMenus() {
    AddSetupPageMenus(*this, SetupBarOrder::GraphFirst);
    MainMenu1.Add("Default1", "&Default").OnClick = [this] { Default1Click(); };
}

// Records the year each fill shows, so CheckPage can tell a changed year from an unchanged one.
void Tf8assum::FillMore() { YearBeforeEdit = Owner().Plan.CalendarYear; }

void Tf8assum::Default1Click() {
    // Default keeps the plan's calendar year: it is written back into Edit1 and becomes the new
    // baseline, so a year typed before Default is dropped and triggers no question.
    YearBeforeEdit = Owner().Plan.CalendarYear;
    Edits[0]->SetText(rtl::IntToStr(YearBeforeEdit));
    // Only the edit texts change here; the plan is not touched.
    for (std::size_t n = 0; n < plan::DefaultRates.size(); ++n)
        Edits[n + 1]->SetText(rtl::FormatFixed(plan::DefaultRates[n], Decimals(n)));
}

bool Tf8assum::CheckPage(const FieldReading&) {
    // The year is taken from the plan, not from the reading.
    const rtl::Integer year = Owner().Plan.CalendarYear;
    // Worked: 2004 is refused, while 2005 goes on to the change test.
    if (year < 2005) return Refuse("Calendar year can not be less then 2005.");
    // With No, or with an unchanged year, the page is accepted.
    if (year != YearBeforeEdit &&
        Message(ui::MessageKind::Information, ReviseQuestion,
                ui::MessageButton::Yes | ui::MessageButton::No) == ui::MessageButton::Yes) {
        // Yes refuses the page deliberately and leaves the flag set for ExitTarget, which then
        // turns to the personal page.
        Owner().State.ReviseAges = true;
        return false;
    }
    return true;
}

// An accepted read goes to the requested target. A refused read returns no target unless the
// revise flag is set.
std::optional<int> Tf8assum::ExitTarget(bool accepted, int target) {
    if (accepted) return target;
    bool& revise = Owner().State.ReviseAges;
    if (!revise) return std::nullopt;
    // The flag is cleared here so that a later refusal does not send the user to the personal page
    // again.
    revise = false;
    // Worked: the year changes from 2010 to 2011 and Yes is answered, so CheckPage returns false,
    // accepted is false, the flag is set, and the result is PersonPageNumber.
    return PersonPageNumber;
}

}  // namespace pages

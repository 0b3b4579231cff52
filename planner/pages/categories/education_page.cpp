// The education expenses page: the three students' rows, the years the fill holds to the
// calendar year, and the instructions.
#include "planner/pages/categories/education_page.hpp"

#include <string>

#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"
#include "planner/pages/frame/planner.hpp"

namespace pages {

namespace {

using P = plan::Plan;

// No total and no Update: the summary's education line takes the students starting this year.
const CategoryDeclaration Education{
    .ReturnItem = "Summary1",
};

// One student's block: its heading position, and for each of the five fields the control names and
// the plan member.
struct StudentRows {
    int Top;  // the heading's
    const char* Heading;
    const char* HeadingCaption;
    // Labels and edits of the start year, end year, cost, debt and payoff years.
    const char* Labels[5];
    const char* Edits[5];
    rtl::Integer P::*StartYear;
    rtl::Integer P::*EndYear;
    rtl::Money P::*Cost;
    rtl::Money P::*Debt;
    rtl::Integer P::*DebtYears;
};

// Each block is the heading at Top, then four rows RowPitch apart. Student 1's heading is at -1,
// so its years row is at 21.
constexpr StudentRows Students[] = {
    {-1,
     "Label10",
     "Student #1",
     {"Label1", "Label2", "Label3", "Label4", "Label5"},
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"},
     &P::StudentStartYear1,
     &P::StudentEndYear1,
     &P::StudentCost1,
     &P::StudentDebt1,
     &P::StudentDebtYears1},
    {107,
     "Label6",
     "Student #2",
     {"Label7", "Label8", "Label9", "Label11", "Label12"},
     {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"},
     &P::StudentStartYear2,
     &P::StudentEndYear2,
     &P::StudentCost2,
     &P::StudentDebt2,
     &P::StudentDebtYears2},
    {218,
     "Label13",
     "Student #3",
     {"Label14", "Label15", "Label16", "Label17", "Label18"},
     {"Edit11", "Edit12", "Edit13", "Edit14", "Edit15"},
     &P::StudentStartYear3,
     &P::StudentEndYear3,
     &P::StudentCost3,
     &P::StudentDebt3,
     &P::StudentDebtYears3},
};

// Worked layout for student 2: heading 107, years 129, cost 151, debt 173 and payoff years 195.
constexpr int RowPitch = 22;
// The right-hand edits sit one pixel right of the other pages' amounts.
constexpr int RightEditLeft = grid::AmountLeft + 1;
// The width of the start-year, end-year and payoff-years edits.
constexpr int YearWidth = 58;

// A label and an entry on one row; the edit starts at "0", and its binding is left to the caller.
ui::Edit& AddField(Page& page, const char* label, const char* caption, int labelLeft,
                   int labelWidth, const char* name, int left, int width, int top, int tabOrder) {
    AddLabel(page, label, caption, labelLeft, top, labelWidth);
    ui::Edit& edit = AddEntry(page, name, left, top, width, grid::RowHeight, tabOrder);
    edit.SetText("0");
    return edit;
}

std::string InstructionText() {
    return std::string(
               "INSTRUCTIONS\r\n"
               "Use this page for current or future out of pocket educational expenses and for "
               "FUTURE student loans: enter the time frames and the costs of each student. Do "
               "not enter current debts on this page. A past student loan that you are already "
               "paying belongs under the current debt item of the assets page.\r\n"
               "\r\n"
               "START-END YEAR\r\n"
               "Enter the year payments for a student start and the year the student finishes "
               "school. If a student has educational expenses this year enter this year for the "
               "start year.\r\n"
               "\r\n"
               "ANNUAL COSTS\r\n"
               "Enter each student's expected yearly costs in current dollars, only the part "
               "paid out of pocket.\r\n"
               "\r\n"
               "TOTAL DEBT\r\n"
               "Enter the loan amount you will pay back for each student, in current dollars, "
               "as accumulated when school ends, and the number of years of loan payments.") +
           std::string(HintNumberFormat) + std::string(HintFinished);
}

// Example: a start year of 2019 in calendar year 2024 becomes 2024, and 2030 stays 2030.
void RaiseTo(rtl::Integer& value, rtl::Integer least) {
    if (value < least) value = least;
}

}  // namespace

// The memo is created empty here; its text is set on every activation.
Tf15edu::Tf15edu(const ui::FormInit& init, Planner& planner)
    : CategoryPage(init, planner, PageTable[WindowIndex], Education),
      Memo1(AddInstructionMemo(*this, 17, 336, 465, 169, 15)) {
    plan::Plan& p = planner.Plan;
    std::vector<FieldBinding> rows;
    for (const StudentRows& student : Students) {
        AddHeading(*this, student.Heading, student.HeadingCaption, 4, student.Top, 104);
        const int years = student.Top + RowPitch;
        // The tab order continues across students: student 1 takes 0 to 4, student 2 takes 5 to 9
        // and student 3 takes 10 to 14.
        const int tab = static_cast<int>(rows.size());
        // Field n takes the student's n-th label and edit names and tab order tab + n, so the
        // order of these calls fixes both the tab order and the read order.
        auto field = [&](int n, const char* caption, int labelLeft, int labelWidth, int left,
                         int width, int top) -> ui::Edit& {
            return AddField(*this, student.Labels[n], caption, labelLeft, labelWidth,
                            student.Edits[n], left, width, top, tab + n);
        };
        // Start and end year share one row: the start year's label is 104 wide with its edit at x
        // 120, and the end year's label starts at 289.
        rows.push_back(
            WholeNumber(field(0, "Start Year.....", grid::LabelLeft, 104, 120, YearWidth, years),
                        p.*student.StartYear));
        rows.push_back(
            WholeNumber(field(1, "End Year....", 289, 96, RightEditLeft, YearWidth, years),
                        p.*student.EndYear));
        // Cost and debt are dollar amounts; the start and end years and the payoff years bind as
        // whole numbers.
        rows.push_back(Dollars(
            field(2, "Annual Costs in current Dollars.......................", grid::LabelLeft,
                  grid::LabelWidth, RightEditLeft, grid::AmountWidth, years + RowPitch),
            p.*student.Cost));
        rows.push_back(Dollars(
            field(3, "Total Debt at completition................................", grid::LabelLeft,
                  grid::LabelWidth, RightEditLeft, grid::AmountWidth, years + 2 * RowPitch),
            p.*student.Debt));
        rows.push_back(WholeNumber(
            field(4, "Number of Years to Pay off Debt.....................", grid::LabelLeft,
                  grid::LabelWidth, RightEditLeft, YearWidth, years + 3 * RowPitch),
            p.*student.DebtYears));
    }
    // The education declaration has no total, so only these fifteen bindings are read and filled.
    BindRows(std::move(rows));
}

// The text is set before the base activation runs, each time the page is activated.
void Tf15edu::FormActivate() {
    Memo1.SetText(InstructionText());
    CategoryPage::FormActivate();
}

// The plan members themselves are raised before the base fill, so the edits show the raised values
// and the plan keeps them. A year of 0 becomes the calendar year, and a negative payoff count
// becomes 0.
void Tf15edu::FillPage() {
    plan::Plan& p = Owner().Plan;
    for (const StudentRows& student : Students) {
        RaiseTo(p.*student.StartYear, p.CalendarYear);
        RaiseTo(p.*student.EndYear, p.CalendarYear);
        RaiseTo(p.*student.DebtYears, 0);
    }
    CategoryPage::FillPage();
}

}  // namespace pages

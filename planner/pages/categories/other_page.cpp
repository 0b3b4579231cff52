// The special events and other expenses page: the event and expense rows, the event years'
// rule and the instructions.
#include "planner/pages/categories/other_page.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"
#include "planner/pages/frame/planner.hpp"
#include "platform/rtl/conversions.hpp"

namespace pages {

namespace {

using P = plan::Plan;

// The total comes from engine::SumOtherExpenses into OtherTotal. This declaration also passes
// ui::clWindowText for the total row, which the other category pages leave out.
const CategoryDeclaration Other{
    .ReturnItem = "Summary1",
    .Sum = engine::SumOtherExpenses,
    .Total = TotalRow{"Label11", "Total Special and Other Expenses", 100, "Edit11", 300,
                      &P::OtherTotal, ui::clWindowText},
};

// One special event: the edit names of its title, year and cost, and the plan members each of
// those edits is bound to.
struct EventRow {
    const char* Title;
    const char* Year;
    const char* Cost;
    std::string P::*Name;
    rtl::Int64 P::*YearValue;
    rtl::Money P::*CostValue;
};

// The five events, listed top to bottom. EventYears reads exactly five entries from this table.
constexpr EventRow Events[] = {
    {"Edit12", "Edit13", "Edit14", &P::EventName1, &P::EventYear1, &P::EventCost1},
    {"Edit15", "Edit16", "Edit17", &P::EventName2, &P::EventYear2, &P::EventCost2},
    {"Edit18", "Edit19", "Edit20", &P::EventName3, &P::EventYear3, &P::EventCost3},
    {"Edit21", "Edit22", "Edit23", &P::EventName4, &P::EventYear4, &P::EventCost4},
    {"Edit24", "Edit25", "Edit26", &P::EventName5, &P::EventYear5, &P::EventCost5},
};

// One recurring expense: the edit names of its title and amount and their plan members. It has no
// year.
struct ExpenseRow {
    const char* Title;
    const char* Amount;
    std::string P::*Name;
    rtl::Money P::*AmountValue;
};

// Titles are Edit6 to Edit10 and amounts are Edit1 to Edit5, paired row by row.
constexpr ExpenseRow Expenses[] = {
    {"Edit6", "Edit1", &P::OtherName1, &P::OtherAmount1},
    {"Edit7", "Edit2", &P::OtherName2, &P::OtherAmount2},
    {"Edit8", "Edit3", &P::OtherName3, &P::OtherAmount3},
    {"Edit9", "Edit4", &P::OtherName4, &P::OtherAmount4},
    {"Edit10", "Edit5", &P::OtherName5, &P::OtherAmount5},
};

// Event titles stop before the year column at 300. Expense titles have no year column beside them
// and so run wider.
constexpr int EventTitleWidth = 255;
constexpr int ExpenseTitleWidth = 338;
constexpr int YearLeft = 300;
constexpr int YearWidth = 65;
constexpr int FirstEventTop = 26;
// Worked: the events sit at 26, 50, 74, 98 and 122, the Other Expenses label one pitch above the
// first expense at 148, and the expenses at 172 to 268.
constexpr int FirstExpenseTop = 172;
constexpr int RowPitch = 24;
// The tab order runs through the events' years and costs, then the annual amounts; the titles,
// no tab stops, come after them.
constexpr int FirstTitleTab = static_cast<int>(2 * std::size(Events) + std::size(Expenses));
// Worked: event years and costs take tab orders 0 to 9 in pairs and the amounts take 10 to 14.
// FirstTitleTab is therefore 15, the ten titles take 15 to 24, and MemoTab is 25.
constexpr int MemoTab = FirstTitleTab + static_cast<int>(std::size(Events) + std::size(Expenses));

// A title looks like a label, in the page's colour, and can be typed over.
ui::Edit& AddTitle(Page& page, const char* name, int top, int width, int tabOrder) {
    ui::Edit& edit = AddEntry(page, name, grid::LabelLeft, top, width, grid::RowHeight, tabOrder);
    edit.SetParentColor(true);
    // Although it has a tab order, a title is skipped when tabbing and must be clicked to edit.
    edit.SetTabStop(false);
    return edit;
}

std::string InstructionText() {
    // Unlike the category pages, this text opens with its own heading instead of
    // CategoryIntroduction. It places the update hint before a note on event years, then the
    // number format and finish hints.
    return std::string(
               "INSTRUCTIONS\r\n"
               "Use this page to enter expenses not already covered in other items on the "
               "summary page. Type in you own titles for each expense or just leave the general "
               "titles already given. Enter expense amounts in the right hand column of edit "
               "boxes. Make sure you enter the correct year for special events.\r\n"
               "\r\n"
               "SPECIAL EVENTS\r\n"
               "You may type your own titles for the one time events. Enter the year that the "
               "event will take place and its expected expense in current dollars. An event "
               "might be a wedding, a major vacation trip, a large anniversary celebration or "
               "any other one time expense. The events may also hold a non uniform sequence of "
               "car purchases; the cars' operating costs stay on the automobile page.\r\n"
               "\r\n"
               "OTHER EXPENSES\r\n"
               "Type your own titles for these recurring annual expenses. Enter the expected "
               "annual expense in current dollars.") +
           std::string(HintUpdate) + " Note: only " +
           "the events that occur in the current year will show up " +
           "as part of the total. The cost for events that occur in future years will " +
           "show up as part of the expenses on the plan page in the approate year." +
           std::string(HintNumberFormat) + std::string(HintFinished);
}

// Pointers into the given plan's event years, in Events order, usable only while that plan exists.
// The size 5 must match the five entries of Events, because Events[n] is read for each slot.
std::array<rtl::Int64*, 5> EventYears(plan::Plan& p) {
    std::array<rtl::Int64*, 5> years{};
    for (std::size_t n = 0; n < years.size(); ++n) years[n] = &(p.*Events[n].YearValue);
    return years;
}

}  // namespace

Tf16other::Tf16other(const ui::FormInit& init, Planner& planner)
    : CategoryPage(init, planner, PageTable[WindowIndex], Other) {
    plan::Plan& p = planner.Plan;
    // The column titles Year and Cost are part of this one caption, spaced out with blanks across
    // 464 units.
    AddLabel(*this, "Label2",
             "Special Events                                 Year               Cost",
             grid::LabelLeft, 4, 464);
    AddLabel(*this, "Label1", "Other Expenses", grid::LabelLeft, FirstExpenseTop - RowPitch,
             grid::LabelWidth);
    // The read takes the amounts, then the years, then the costs, then the titles.
    std::vector<FieldBinding> amounts;
    std::vector<FieldBinding> years;
    std::vector<FieldBinding> costs;
    std::vector<FieldBinding> titles;
    int top = FirstEventTop;
    // tab counts only the year, cost and amount edits. The titles take their tab order from the
    // current size of titles instead.
    int tab = 0;
    for (const EventRow& event : Events) {
        // Event titles get tab orders 15 to 19 as titles grows from 0 to 4 entries.
        titles.push_back(Text(AddTitle(*this, event.Title, top, EventTitleWidth,
                                       FirstTitleTab + static_cast<int>(titles.size())),
                              p.*event.Name));
        years.push_back(Int64Number(
            AddEntry(*this, event.Year, YearLeft, top, YearWidth, grid::RowHeight, tab++),
            p.*event.YearValue));
        costs.push_back(Dollars(AddEntry(*this, event.Cost, grid::AmountLeft, top,
                                         grid::AmountWidth, grid::RowHeight, tab++),
                                p.*event.CostValue));
        top += RowPitch;
    }
    top = FirstExpenseTop;
    for (const ExpenseRow& expense : Expenses) {
        // Expense titles continue at 20 to 24, because titles already holds the five event titles.
        titles.push_back(Text(AddTitle(*this, expense.Title, top, ExpenseTitleWidth,
                                       FirstTitleTab + static_cast<int>(titles.size())),
                              p.*expense.Name));
        amounts.push_back(Dollars(AddEntry(*this, expense.Amount, grid::AmountLeft, top,
                                           grid::AmountWidth, grid::RowHeight, tab++),
                                  p.*expense.AmountValue));
        top += RowPitch;
    }
    std::vector<FieldBinding> rows = amounts;
    // Each list is appended whole, keeping the order in which it was built.
    for (const auto* part : {&years, &costs, &titles})
        rows.insert(rows.end(), part->begin(), part->end());
    BindRows(std::move(rows));
    SetInstructions(AddInstructionMemo(*this, 17, 334, 465, 171, MemoTab), InstructionText());
}

void Tf16other::FillPage() {
    plan::Plan& p = Owner().Plan;
    // Worked: with CalendarYear 2010, an event year of 2008 becomes 2010 and 2012 stays 2012.
    // Raising the years before CategoryPage::FillPage means the edits show the raised values.
    for (rtl::Int64* year : EventYears(p)) *year = std::max<rtl::Int64>(*year, p.CalendarYear);
    CategoryPage::FillPage();
}

bool Tf16other::CheckPage(const FieldReading&) {
    plan::Plan& p = Owner().Plan;
    // The check reads the plan, not the reading it is passed.
    const std::array<rtl::Int64*, 5> years = EventYears(p);
    // Worked: with CalendarYear 2010, any event year of 2009 or earlier refuses the page with a
    // message naming 2010. One such year is enough to refuse.
    if (std::any_of(years.begin(), years.end(),
                    [&](const rtl::Int64* year) { return *year < p.CalendarYear; }))
        return Refuse("Event year can not be less then current year [" +
                      rtl::IntToStr(p.CalendarYear) + "].");
    return true;
}

}  // namespace pages

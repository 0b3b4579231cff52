// The automobile expenses page: operating costs, the three cars' rows and instructions.
#include "planner/pages/categories/auto_page.hpp"

#include <string>

#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"
#include "planner/pages/frame/planner.hpp"

namespace pages {

namespace {

using P = plan::Plan;

// No total here: the expense summary shows it. The sum also clears the cost of car 2 or 3
// when it has neither years had nor years left.
const CategoryDeclaration Auto{
    .ReturnItem = "Summary1",
    .Sum = engine::SumAutoExpenses,
};

// These are bound first, so the three operating edits take tab orders 0 to 2. Their tops step by
// 24 below the heading at 4.
constexpr AmountRow Operating[] = {
    {"Label1", "Maintenance Costs...............................................", "Edit1", 26,
     &P::AutoMaintenance},
    {"Label2", "Insurance Costs...............................................", "Edit2", 50,
     &P::AutoInsurance},
    {"Label3", "Fuel Costs........................................................", "Edit3", 74,
     &P::AutoFuel},
};

// The names and captions of one car's controls, its cost row, and the plan members of its two year
// counts.
struct CarRows {
    const char* Heading;
    const char* HeadingCaption;
    const char* YearsHadLabel;
    const char* YearsHad;
    const char* YearsLeftLabel;
    const char* YearsLeft;
    AmountRow Cost;
    rtl::Integer P::*YearsHadValue;
    rtl::Integer P::*YearsLeftValue;
};

// Each car: its heading, the years row under it, then the cost row.
constexpr int FirstCarTop = 100;
// Worked layout: car 1's heading is at 100, its years at 122 and its cost at 146. Car 2 is at 172,
// 194 and 218, and car 3 at 244, 266 and 290.
constexpr int CarPitch = 72;
constexpr int YearsBelowHeading = 22;
constexpr int CostBelowHeading = 46;

// Each car's cost-row Top is its only stored position. The constructor gets the heading's top back
// by subtracting CostBelowHeading, so a changed Top moves the car's whole block.
constexpr CarRows Cars[] = {
    {"Label4",
     "Automobile #1 Replacement Cost",
     "Label5",
     "Edit4",
     "Label6",
     "Edit5",
     {"Label7", "Expected Net Replacement Cost.....................", "Edit6",
      FirstCarTop + CostBelowHeading, &P::CarCost1},
     &P::CarYearsHad1,
     &P::CarYearsLeft1},
    {"Label8",
     "Automobile #2 Replacement Cost",
     "Label9",
     "Edit7",
     "Label11",
     "Edit8",
     {"Label12", "Expected Net Replacement Cost.....................", "Edit9",
      FirstCarTop + CarPitch + CostBelowHeading, &P::CarCost2},
     &P::CarYearsHad2,
     &P::CarYearsLeft2},
    {"Label13",
     "Automobile #3 Replacement Cost",
     "Label14",
     "Edit10",
     "Label15",
     "Edit11",
     {"Label16", "Expected Net Replacement Cost.....................", "Edit12",
      FirstCarTop + 2 * CarPitch + CostBelowHeading, &P::CarCost3},
     &P::CarYearsHad3,
     &P::CarYearsLeft3},
};

// The width of the years edits, narrower than the amount edits.
constexpr int YearWidth = 58;

// "Years Had" in the left half of the row, "Years Remaining" in the right half.
ui::Edit& AddYears(Page& page, const char* label, const char* caption, const char* name, int left,
                   int top, int tabOrder) {
    // The label is 150 wide and the edit starts 155 from its left edge, leaving a 5-pixel gap.
    AddLabel(page, label, caption, left, top, 150);
    ui::Edit& edit = AddEntry(page, name, left + 155, top, YearWidth, grid::RowHeight, tabOrder);
    edit.SetText("0");
    return edit;
}

// The car text comes first, then the number-format and finished hints. No Update hint is added,
// since this page has no total.
std::string InstructionText() {
    return std::string(
               "INSTRUCTIONS\r\n"
               "Enter all your automobile expenses and, for each car, the years you have had "
               "it and how much longer you will keep it. The sum of the two time periods is "
               "used to set each cars replacement frequency.\r\n"
               "\r\n"
               "OPERATING EXPENSES\r\n"
               "Enter the total operating expenses for all automobiles. Include all maintence, "
               "insurance and fuel costs.\r\n"
               "\r\n"
               "YEARS\r\n"
               "Enter the years you have had each car and the years left before you sell or "
               "trade it in. Either time period may be zero. If the years had is zero it means "
               "you purchased the car this year. If the years remaing is zero it means you wil "
               "sell or trade in the car this year. If both periods are zero the program treats "
               "the transaction as a one time event with no  future reoccurance. As an "
               "alternate you may enter one time costs on the events page.\r\n"
               "\r\n"
               "REPLACEMENT COST\r\n"
               "Enter the net replacement cost of each car in current dollars, net meaning "
               "after the trade-in or sale of the car it replaces. The program assumes that you "
               "will replace cars at the same frequency in the future. As an alternate you may "
               "enter a non uniform sequense of car purchases on the events page.") +
           std::string(HintNumberFormat) + std::string(HintFinished);
}

}  // namespace

Tf10auto::Tf10auto(const ui::FormInit& init, Planner& planner)
    : CategoryPage(init, planner, PageTable[WindowIndex], Auto) {
    plan::Plan& p = planner.Plan;
    AddHeading(*this, "Label10", "Total Annual Operating Expenses", grid::LabelLeft, 4,
               grid::LabelWidth);
    // The operating rows take tab orders from 0, and their bindings open the read order.
    std::vector<FieldBinding> rows = AddAmountRows(Operating, 0);
    for (const CarRows& car : Cars) {
        // The heading's top comes from the cost row's top, e.g. 146 - 46 = 100 for car 1.
        const int top = car.Cost.Top - CostBelowHeading;
        AddHeading(*this, car.Heading, car.HeadingCaption, grid::LabelLeft, top, grid::LabelWidth);
        // The tab order continues from the rows bound so far. Car 1 takes 3 to 5, car 2 takes 6 to
        // 8 and car 3 takes 9 to 11, matching the binding order.
        const int tabOrder = static_cast<int>(rows.size());
        // Years had sit at the left column and years remaining at x 268 on the same row; both bind
        // to whole numbers, not dollars.
        rows.push_back(WholeNumber(AddYears(*this, car.YearsHadLabel, "Years Had", car.YearsHad,
                                            grid::LabelLeft, top + YearsBelowHeading, tabOrder),
                                   p.*car.YearsHadValue));
        rows.push_back(
            WholeNumber(AddYears(*this, car.YearsLeftLabel, "Years Remaining", car.YearsLeft, 268,
                                 top + YearsBelowHeading, tabOrder + 1),
                        p.*car.YearsLeftValue));
        // The cost row comes after the two year counts, in both tab order and read order.
        rows.push_back(AddAmountRow(car.Cost, tabOrder + 2));
    }
    // The declaration has no total, so nothing is appended and the read covers only these rows.
    BindRows(std::move(rows));
    // The memo sits below car 3's cost row at 290.
    SetInstructions(AddInstructionMemo(*this, 17, 322, 465, 183, 12), InstructionText());
}

}  // namespace pages

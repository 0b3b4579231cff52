// The entertainment and gifts page's rows, headings and instructions.
#include "planner/pages/categories/entertainment_page.hpp"

#include <string>

#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"

namespace pages {

namespace {

using P = plan::Plan;

// Totals the page with engine::SumEntertainmentExpenses into the plan's EntertainmentTotal, which
// is shown in Edit9 beside Label11.
const CategoryDeclaration Entertainment{
    .ReturnItem = "Summary1",
    .Sum = engine::SumEntertainmentExpenses,
    .Total = TotalRow{"Label11", "Total Entertainment and Gift Expenses", 61, "Edit9", 259,
                      &P::EntertainmentTotal},
};

// Eight rows in screen order, each giving its label, caption, edit, vertical position and plan
// member. The jump from 101 to 148 leaves room for the Gifts Annual heading, which is placed at
// 130.
constexpr AmountRow Rows[] = {
    {"Label1", "Vacations Annual Costs..................................", "Edit1", 29,
     &P::Vacations},
    {"Label2", "Resturants Annual Costs...................................", "Edit2", 53,
     &P::Restaurants},
    {"Label3", "Hobbies Annual Costs......................................", "Edit3", 77,
     &P::Hobbies},
    {"Label4", "Miscellaneous Fun Costs..................................", "Edit4", 101,
     &P::FunMiscellaneous},
    {"Label5", "Total to Family..................................................", "Edit5", 148,
     &P::GiftsToFamily},
    {"Label6", "Total to Friends................................................", "Edit6", 171,
     &P::GiftsToFriends},
    {"Label7", "Total to Charity.................................................", "Edit7", 195,
     &P::GiftsToCharity},
    {"Label8", "Miscellaneous Gift Costs..................................", "Edit8", 219,
     &P::GiftsMiscellaneous},
};

std::string InstructionText() {
    // The shared category introduction comes first, then this page's own sections separated by
    // CRLF pairs for the memo, then the number format, update and finish hints, in that order.
    return std::string(CategoryIntroduction) +
           "\r\n"
           "\r\n"
           "ENTERTAINMENT\r\n"
           "Enter the total expenses of all the entertainment categories.\r\n"
           "\r\n"
           "GIFTS ANNUAL\r\n"
           "Include all gifts to family, friends and charities." +
           std::string(HintNumberFormat) + std::string(HintUpdate) + std::string(HintFinished);
}

}  // namespace

Tf13tain::Tf13tain(const ui::FormInit& init, Planner& planner)
    : CategoryPage(init, planner, PageTable[WindowIndex], Entertainment) {
    // The Entertainment heading at 6 sits above the first row at 29.
    AddHeading(*this, "Label10", "Entertainment", grid::LabelLeft, 6, grid::LabelWidth);
    AddHeading(*this, "Label9", "Gifts Annual", grid::LabelLeft, 130, grid::LabelWidth);
    // The rows take tab orders 0 to 7, counting up from the 0 passed here, so the instruction memo
    // gets tab order 8.
    BindRows(AddAmountRows(Rows, 0));
    SetInstructions(AddInstructionMemo(*this, 17, 300, 465, 206, 8), InstructionText());
}

}  // namespace pages

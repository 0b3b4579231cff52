// The food and personal page's rows and instructions.
#include "planner/pages/categories/food_page.hpp"

#include <string>

#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"

namespace pages {

namespace {

using P = plan::Plan;

// engine::SumFoodExpenses fills the plan's FoodTotal, which is shown in Edit9. The doubled
// ampersand in the caption shows a single & instead of marking an accelerator key.
const CategoryDeclaration Food{
    .ReturnItem = "Summary1",
    .Sum = engine::SumFoodExpenses,
    .Total = TotalRow{"Label11", "Food && Personal Total Annual Expenses", 52, "Edit9", 218,
                      &P::FoodTotal},
};

// Seven rows with no heading, so the first sits at 4 and each following row is about 29 or 30
// lower.
constexpr AmountRow Rows[] = {
    {"Label1", "Total Annual Groceries Bills.............................", "Edit1", 4,
     &P::Groceries},
    {"Label2", "Dry Cleaning Annual Costs...............................", "Edit2", 33,
     &P::DryCleaning},
    {"Label3", "Annual Clothes Purchases.....................................", "Edit3", 63,
     &P::Clothes},
    {"Label4", "Personal Grooming Annual Costs....................", "Edit4", 92, &P::Grooming},
    {"Label5", "Annual Pocket Cash.........................................", "Edit5", 122,
     &P::PocketCash},
    {"Label6", "Total Annual Life Insurance.............................", "Edit6", 150,
     &P::LifeInsurance},
    {"Label7", "Miscellaneous..................................................", "Edit7", 180,
     &P::PersonalMiscellaneous},
};

std::string InstructionText() {
    // The shared introduction comes first, then one section, then the number format, update and
    // finish hints.
    return std::string(CategoryIntroduction) +
           "\r\n"
           "\r\n"
           "FOOD AND PERSONAL COSTS\r\n"
           "Enter the annual costs of groceries, clothes and dry cleaning, and your expenses "
           "for personal grooming, pocket cash and life insurance." +
           std::string(HintNumberFormat) + std::string(HintUpdate) + std::string(HintFinished);
}

}  // namespace

Tf14food::Tf14food(const ui::FormInit& init, Planner& planner)
    : CategoryPage(init, planner, PageTable[WindowIndex], Food) {
    // The rows take tab orders 0 to 6, starting from the 0 passed here.
    BindRows(AddAmountRows(Rows, 0));
    // Tab order 7 places the memo after the seven rows.
    SetInstructions(AddInstructionMemo(*this, 17, 256, 465, 248, 7), InstructionText());
}

}  // namespace pages

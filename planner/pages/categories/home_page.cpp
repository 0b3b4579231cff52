// The home expenses page's rows and instructions.
#include "planner/pages/categories/home_page.hpp"

#include <string>

#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/frame/planner.hpp"

namespace pages {

namespace {

using P = plan::Plan;

// The sum also takes the real estate taxes from the current home's tax.
const CategoryDeclaration Home{
    .ReturnItem = "Return1",
    .Sum = engine::SumHomeExpenses,
    .Total = TotalRow{"Label5", "Total Home Annual Expenses", 146, "Edit8", 214, &P::HomeTotal},
};

// Typed rows, bound to the plan and given tab orders 0 to 4. Edit5 carries Label8's caption, so
// the edit and label numbers do not line up on this page.
constexpr AmountRow Typed[] = {
    {"Label1", "Home Annual  Insurance..................................", "Edit1", 10,
     &P::HomeInsurance},
    {"Label2", "Household Annual Utilities...............................", "Edit2", 38,
     &P::HomeUtilities},
    {"Label3", "Household Supplies and Services....................", "Edit3", 66,
     &P::HomeSupplies},
    {"Label4", "Redecorating, Repair and Replacement..........", "Edit4", 94, &P::HomeRepairs},
    {"Label8", "Miscellaneous Household Expenses................", "Edit5", 122,
     &P::HomeMiscellaneous},
};

// Set on the home status page.
constexpr AmountRow FromHomeStatus[] = {
    {"Label7", "Mortgage or Rent from Assets Page................", "Edit6", 150,
     &P::HousingPayment},
    {"Label6", "Real Estate Taxes from Assets Page...............", "Edit7", 178,
     &P::RealEstateTax},
};

std::string InstructionText() {
    // A sentence about a planned home move follows the introduction directly, with no blank line.
    // The hints come update first and then number format, which is the reverse of the other
    // category pages.
    return std::string(CategoryIntroduction) +
           " When the home status page says that you expect to change homes, the model revises "
           "these expenses after the move by itself.\r\n"
           "\r\n"
           "INSURANCE\r\n"
           "Enter current home owners or apartment insurance annual costs.\r\n"
           "\r\n"
           "UTILITIES\r\n"
           "For utilities include electric, gas, oil, water but not cable or phone bills.\r\n"
           "\r\n"
           "SERVICES\r\n"
           "Supplies and services are items such as lawn care, garbage collection, "
           "fertilizers and snow removal.\r\n"
           "\r\n"
           "REPAIR REPLACEMENT\r\n"
           "Redecorating, repair and replacement are best entered as annual averages over "
           "several years: spread appliances, a roof, a furnace or furniture over their life "
           "cycle.\r\n"
           "\r\n"
           "AUTOMATIC ENTRIES\r\n"
           "The rent and real estate taxes are automatically transfered from the Assets "
           "page. If you have a mortgage, its payments are computed using the Assumption "
           "Page mortgage rate and the Asset Page mortgage balance." +
           std::string(HintUpdate) + std::string(HintNumberFormat) + std::string(HintFinished);
}

}  // namespace

Tf9home::Tf9home(const ui::FormInit& init, Planner& planner)
    : CategoryPage(init, planner, PageTable[WindowIndex], Home) {
    // The typed rows are bound first and the shown rows after them, so Edit6 and Edit7 come last
    // in the binding list.
    std::vector<FieldBinding> rows = AddAmountRows(Typed, 0);
    // AddShownRows takes no tab order, so the shown rows add nothing to the tab sequence.
    for (const FieldBinding& shown : AddShownRows(FromHomeStatus)) rows.push_back(shown);
    BindRows(std::move(rows));
    // Tab order 5 puts the memo directly after the five typed edits.
    ui::Memo& memo = AddInstructionMemo(*this, 17, 250, 465, 255, 5);
    // The one instruction memo without the scroll hint.
    memo.SetHint({});
    // With the hint cleared and hidden, hovering over this memo shows nothing.
    memo.SetShowHint(false);
    SetInstructions(memo, InstructionText());
}

}  // namespace pages

// The communication expenses page's rows and instructions.
#include "planner/pages/categories/communication_page.hpp"

#include <string>

#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"

namespace pages {

namespace {

using P = plan::Plan;

// The Sum routine writes CommunicationTotal, which the total edit shows. The label starts at x 52
// and the total sits at 215, below the last row at 181.
const CategoryDeclaration Communication{
    .ReturnItem = "Summary1",
    .Sum = engine::SumCommunicationExpenses,
    .Total = TotalRow{"Label11", "Communications Total Annual Expenses", 52, "Edit9", 215,
                      &P::CommunicationTotal},
};

// The rows are bound in array order, so their edits take tab orders 0 to 6 and are read top to
// bottom.
constexpr AmountRow Rows[] = {
    {"Label1", "Home Phone Annual Bill..................................", "Edit1", 15,
     &P::HomePhone},
    {"Label2", "Cell Phone Annual Bills....................................", "Edit2", 42,
     &P::CellPhones},
    {"Label3", "Cable or Direct TV Annual Bills.........................", "Edit3", 70,
     &P::Television},
    {"Label4", "Internet Access Annual Bill..............................", "Edit4", 98,
     &P::InternetAccess},
    {"Label5", "Electronic Gear Annual Purchases..................", "Edit5", 125,
     &P::ElectronicGear},
    {"Label6", "Software Annual Purchases.............................", "Edit6", 153,
     &P::SoftwarePurchases},
    {"Label7", "Miscellaneous..................................................", "Edit7", 181,
     &P::CommunicationMiscellaneous},
};

// The category introduction leads, and the Update hint is included because this page declares a
// total and so gets the Update command.
std::string InstructionText() {
    return std::string(CategoryIntroduction) +
           "\r\n"
           "\r\n"
           "HOME PHONE\r\n"
           "Enter the annual expense of your home phone.\r\n"
           "\r\n"
           "CELL PHONES\r\n"
           "Enter the annual expenses of all your cell phones.\r\n"
           "\r\n"
           "ELECTRONIC GEAR\r\n"
           "Include all purchases of electronic gear." +
           std::string(HintNumberFormat) + std::string(HintUpdate) + std::string(HintFinished);
}

}  // namespace

Tf12com::Tf12com(const ui::FormInit& init, Planner& planner)
    : CategoryPage(init, planner, PageTable[WindowIndex], Communication) {
    // BindRows appends the total after the seven rows, so a fill shows the total the Sum routine
    // formed.
    BindRows(AddAmountRows(Rows, 0));
    // The memo starts at 256, below the total row at 215.
    SetInstructions(AddInstructionMemo(*this, 17, 256, 465, 248, 7), InstructionText());
}

}  // namespace pages

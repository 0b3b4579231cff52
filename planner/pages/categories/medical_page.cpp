// The medical expenses page: its rows, the second person's block and instructions.
#include "planner/pages/categories/medical_page.hpp"

#include <iterator>
#include <string>

#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"
#include "planner/pages/frame/planner.hpp"

namespace pages {

namespace {

using P = plan::Plan;

// engine::SumMedicalExpenses fills the plan's MedicalTotal, which is shown in Edit9 beside
// Label11.
const CategoryDeclaration Medical{
    .ReturnItem = "Summary1",
    .Sum = engine::SumMedicalExpenses,
    .Total =
        TotalRow{"Label11", "Total medical annual expenses", 122, "Edit9", 253, &P::MedicalTotal},
};

// Person 1's rows sit under the name heading at 3. They are bound first, so they are the first
// four fields that ReadRows relies on.
constexpr AmountRow FirstPersonRows[] = {
    {"Label1", "Total medical insurance premiums...................", "Edit1", 25,
     &P::MedicalPremiums1},
    {"Label2", "Total medical co-pays......................................", "Edit2", 49,
     &P::MedicalCopays1},
    {"Label3", "Out of pocket drug costs..................................", "Edit3", 73,
     &P::DrugCosts1},
    {"Label4", "Out of pocket medical costs.............................", "Edit4", 98,
     &P::MedicalCosts1},
};

// Person 2's rows sit under the heading at 127 and are bound to the second person's plan members.
// FillMore hides them and ReadRows zeroes them when the plan has no second person.
constexpr AmountRow SecondPersonRows[] = {
    {"Label5", "Total medical insurance premiums...................", "Edit5", 147,
     &P::MedicalPremiums2},
    {"Label6", "Total medical co-pays......................................", "Edit6", 170,
     &P::MedicalCopays2},
    {"Label7", "Out of pocket drug costs..................................", "Edit7", 193,
     &P::DrugCosts2},
    {"Label8", "Out of pocket medical costs..............................", "Edit8", 217,
     &P::MedicalCosts2},
};

// Four: the count that divides the bound fields between the two people and the first tab order
// given to person 2.
constexpr std::size_t RowsPerPerson = std::size(FirstPersonRows);

std::string InstructionText() {
    // The introduction, four sections, then the number format, update and finish hints.
    return std::string(CategoryIntroduction) +
           "\r\n"
           "\r\n"
           "INSURANCE\r\n"
           "Enter the sum of all medical insurance premiums: Medicare part B and supplemental "
           "premiums where they apply, and dental and prescription drug insurance premiums.\r\n"
           "\r\n"
           "MEDICAL CO-PAYS\r\n"
           "Include all medical, drug and dental co-pays.\r\n"
           "\r\n"
           "OUT OF POCKET DRUGS\r\n"
           "Enter any other prescription drug costs not covered above.\r\n"
           "\r\n"
           "OUT OF POCKET MEDICAL\r\n"
           "Enter any other medical or dental costs not covered above." +
           std::string(HintNumberFormat) + std::string(HintUpdate) + std::string(HintFinished);
}

}  // namespace

// The headings start with fixed captions that FillMore replaces with the plan's names. Without a
// second person, Label9 keeps whatever caption it had, but it is hidden.
Tf11med::Tf11med(const ui::FormInit& init, Planner& planner)
    : CategoryPage(init, planner, PageTable[WindowIndex], Medical),
      Label10(AddHeading(*this, "Label10", "John Smith", grid::LabelLeft, 3, grid::LabelWidth)),
      Label9(AddHeading(*this, "Label9", "Mary Smith", grid::LabelLeft, 127, grid::LabelWidth)) {
    std::vector<FieldBinding> rows = AddAmountRows(FirstPersonRows, 0);
    // Person 2's tab orders start at 4, after person 1's 0 to 3, and the memo takes tab order 8.
    for (const FieldBinding& row : AddAmountRows(SecondPersonRows, static_cast<int>(RowsPerPerson)))
        rows.push_back(row);
    // The binding order matters: person 1's bindings must come first, because without a second
    // person ReadRows reads only the first RowsPerPerson of them.
    BindRows(std::move(rows));
    SetInstructions(AddInstructionMemo(*this, 17, 288, 465, 215, 8), InstructionText());
}

void Tf11med::FillMore() {
    // The plan's SecondPerson flag alone decides both the name and the visibility of person 2's
    // block.
    const plan::Plan& p = Owner().Plan;
    Label10.SetCaption(p.Name1);
    if (p.SecondPerson) Label9.SetCaption(p.Name2);
    // A hidden row leaves its place empty; nothing moves up.
    Label9.SetVisible(p.SecondPerson);
    // Each control is found by the name listed in SecondPersonRows, so those names must match the
    // ones the constructor added.
    for (const AmountRow& row : SecondPersonRows) {
        Find<ui::Control>(row.Label)->SetVisible(p.SecondPerson);
        Find<ui::Control>(row.Edit)->SetVisible(p.SecondPerson);
    }
}

FieldReading Tf11med::ReadRows() {
    plan::Plan& p = Owner().Plan;
    const std::span<const FieldBinding> rows(Fields());
    // With a second person, all eight fields are read.
    if (p.SecondPerson) return ReadFields(rows);
    // The zeroes go straight into the plan before person 1's fields are read, so person 2's
    // amounts are 0 whatever that read returns.
    for (const AmountRow& row : SecondPersonRows) p.*row.Value = 0;
    // rows.first(4) holds Edit1 to Edit4, person 1's bindings.
    return ReadFields(rows.first(RowsPerPerson));
}

}  // namespace pages

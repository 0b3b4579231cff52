// The expense summary page's amount column.
#include "planner/pages/expense_page.hpp"

#include <string>

#include "planner/pages/page_controls.hpp"

namespace pages {

namespace {

// Screen row of Edit1 .. Edit11: home, medical, communication, entertainment, food, other,
// automobile, education, debt, taxes and, last, the total (Edit10).
constexpr std::array<int, 11> RowOfEdit = {0, 6, 1, 2, 3, 4, 7, 5, 8, 10, 9};

// Rows of 29 pixels from the top; the amounts stand at the right, beside 25-pixel buttons.
constexpr int FirstRowTop = 10;
constexpr int RowPitch = 29;
constexpr int AmountLeft = 365;
constexpr int AmountWidth = 121;
constexpr int AmountHeight = 21;

ui::Edit& AddAmount(Tf4expense& page, int number) {
    const int top = FirstRowTop + RowPitch * RowOfEdit[number - 1] + 2;
    return AddDisplayEdit(page, "Edit" + std::to_string(number), AmountLeft, top, AmountWidth,
                          AmountHeight);
}

}  // namespace

Tf4expense::Tf4expense(const ui::FormInit& init, Planner& planner)
    : Page(init, planner, InfoOfPage(ExpensePageNumber)),
      Edit1(AddAmount(*this, 1)),
      Edit2(AddAmount(*this, 2)),
      Edit3(AddAmount(*this, 3)),
      Edit4(AddAmount(*this, 4)),
      Edit5(AddAmount(*this, 5)),
      Edit6(AddAmount(*this, 6)),
      Edit7(AddAmount(*this, 7)),
      Edit8(AddAmount(*this, 8)),
      Edit9(AddAmount(*this, 9)),
      Edit10(AddAmount(*this, 10)),
      Edit11(AddAmount(*this, 11)) {
    AddWindowMenu();
}

std::array<ui::Edit*, 11> Tf4expense::SummaryEdits() {
    return {&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5, &Edit6,
            &Edit7, &Edit8, &Edit9, &Edit10, &Edit11};
}

}  // namespace pages

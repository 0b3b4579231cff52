// The expense summary page: its rows, the category buttons, the two notes, fill and read.
#include "planner/pages/data/expense_page.hpp"

#include <string>

#include "planner/engine/refresh.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "planner/plan/number_text.hpp"

namespace pages {

namespace {

// Rows of 29 pixels from the top; the amounts stand at the right, beside 25-pixel buttons.
constexpr int FirstRowTop = 10;
// Row 10, the total, starts at 10 + 29 × 10 = 300; the memo below starts at row 11's top, 329,
// plus 2.
constexpr int RowPitch = 29;
constexpr int ButtonLeft = 17;
constexpr int ButtonWidth = 328;
constexpr int ButtonHeight = 25;
// The amounts begin 17 pixels right of the buttons' right edge: 17 + 328 + 17 = 362.
constexpr int AmountLeft = 362;
constexpr int AmountWidth = 121;
constexpr int AmountHeight = 21;

const ui::Font ButtonFont{.Name = "MS Sans Serif", .Height = -13, .Style = ui::FontStyle::Bold};
const ui::Font NoteFont{
    .Name = "MS Sans Serif",
    .Height = -13,
    .Style = ui::FontStyle::Bold | ui::FontStyle::Italic | ui::FontStyle::Underline};

// Row 0 starts at 10; row 3 starts at 10 + 87 = 97.
int RowTop(int row) { return FirstRowTop + RowPitch * row; }

// Every row button gets the same left edge, width, height and bold font; the callers add the hint,
// tab behaviour and click.
ui::Button& AddRowButton(Tf4expense& page, const char* name, const char* caption, int row) {
    auto& button = page.Add<ui::Button>(name);
    button.SetBounds(ButtonLeft, RowTop(row), ButtonWidth, ButtonHeight);
    button.SetCaption(caption);
    button.SetFont(ButtonFont);
    return button;
}

// A button that opens a category page, in the tab order of the rows.
ui::Button& AddCategoryButton(Tf4expense& page, const char* name, const char* caption, int row,
                              int target) {
    ui::Button& button = AddRowButton(page, name, caption, row);
    button.SetHint("Click to Enter Detailed Expenses");
    button.SetShowHint(true);
    // The tab order is the row number, 0 to 7, so tabbing follows the screen rows and not the
    // member names.
    button.SetTabOrder(row);
    // The category page is opened unread: nothing can be typed here.
    button.OnClick = [&page, target] { page.LeaveTo(target); };
    return button;
}

// A button that only explains where its amount comes from.
ui::Button& AddNoteButton(Tf4expense& page, const char* name, const char* caption, int row) {
    ui::Button& button = AddRowButton(page, name, caption, row);
    button.SetFont(NoteFont);
    // Note buttons are left out of tabbing; a click still shows their message.
    button.SetTabStop(false);
    return button;
}

ui::Edit& AddAmount(Tf4expense& page, const char* name, int row) {
    // A 21-pixel edit placed 2 pixels down sits centred on its 25-pixel button: 2 + 21 + 2 = 25.
    return AddDisplayEdit(page, name, AmountLeft, RowTop(row) + 2, AmountWidth, AmountHeight);
}

// The total's row has a label instead of a button, with the bold font turned white on a maroon
// ground.
ui::Label& AddTotalLabel(Tf4expense& page, int row) {
    auto& label = page.Add<ui::Label>("Label2");
    label.SetAutoSize(false);
    label.SetBounds(ButtonLeft, RowTop(row) + 3, ButtonWidth, 20);
    label.SetCaption("Total Annual Expenses for this year");
    label.SetAlignment(ui::Alignment::Center);
    label.SetColor(ui::clMaroon);
    ui::Font font = ButtonFont;
    font.Color = ui::clWhite;
    label.SetFont(font);
    return label;
}

// The memo spans 17 to 482, against the amounts' right edge at 362 + 121 = 483, and starts 2
// pixels below row 11's top.
ui::Memo& AddSummaryMemo(Tf4expense& page) {
    // Unlike the other pages' memos, this one can be typed into; nothing reads it.
    ui::Memo& memo = AddInstructionMemo(page, 17, RowTop(11) + 2, 465, 176, 8);
    memo.SetReadOnly(false);
    return memo;
}

// SetInstructions hands this text to DataPage, which puts it in Memo1 when the page is created.
const char* const InstructionText =
    "INSTRUCTIONS\r\n"
    "This is the annual expense summary page. Enter data by clicking the individual expense item "
    "buttons. The expense data becomes part of the plan, which can be saved in a plan file and "
    "from which the math model forecasts your annual cash flow and future net worth.\r\n"
    "\r\n"
    "The first eight buttons open detailed entry pages. The summary values shown are for this "
    "year. Projected future expenses are displayed on the plan page. The last two items transfer "
    "data automatically from other pages. See the instructions below on debt and tax expense.\r\n"
    "\r\n"
    "DATA ENTRY\r\n"
    "Click each item buttton to open its detailed data entry list. The automobile and education "
    "expenses need extra care; their own pages explain them.\r\n"
    "\r\n"
    "AUTOMOBILE AND EDUCATION\r\n"
    "These items are forward looking and need the time frames of the expenses. Only the portion "
    "of these expenses applicabe to the current year are displayed on this summary page.\r\n"
    "\r\n"
    "DEBT AND TAXES\r\n"
    "The current debt expense is entered on the assets page. The current FICA and federal income "
    "tax expenses are entered on taxes page and taken from calculations using data on the income "
    "page. If you wish to revise the debt or tax expenses click on the setup menu item above and "
    "then select the related page.";

}  // namespace

// Members initialize in declaration order, which follows the screen rows, so the buttons and edits
// are added top to bottom; summaryEdits_ comes last and takes the addresses of edits already
// built. Edit11 sits on row 9 and Edit10 on row 10.
Tf4expense::Tf4expense(const ui::FormInit& init, Planner& planner)
    : DataPage(init, planner, PageTable[WindowIndex]),
      Button1(AddCategoryButton(*this, "Button1", "Home Expenses", 0, HomePageNumber)),
      Edit1(AddAmount(*this, "Edit1", 0)),
      Button3(AddCategoryButton(*this, "Button3", "Medical Expenses", 1, MedicalPageNumber)),
      Edit3(AddAmount(*this, "Edit3", 1)),
      Button4(AddCategoryButton(*this, "Button4", "Communications Expenses", 2,
                                CommunicationPageNumber)),
      Edit4(AddAmount(*this, "Edit4", 2)),
      Button5(AddCategoryButton(*this, "Button5", "Entertainment and Gift Expenses", 3,
                                EntertainmentPageNumber)),
      Edit5(AddAmount(*this, "Edit5", 3)),
      Button6(AddCategoryButton(*this, "Button6", "Food && Personal Expenses", 4, FoodPageNumber)),
      Edit6(AddAmount(*this, "Edit6", 4)),
      Button8(AddCategoryButton(*this, "Button8", "Special Events and Other Expenses", 5,
                                OtherPageNumber)),
      Edit8(AddAmount(*this, "Edit8", 5)),
      Button2(AddCategoryButton(*this, "Button2", "Automobile Expenses", 6, AutoPageNumber)),
      Edit2(AddAmount(*this, "Edit2", 6)),
      Button7(AddCategoryButton(*this, "Button7", "Education Expenses", 7, EducationPageNumber)),
      Edit7(AddAmount(*this, "Edit7", 7)),
      Button9(AddNoteButton(*this, "Button9", "Current Debt  Expense", 8)),
      Edit9(AddAmount(*this, "Edit9", 8)),
      Button10(AddNoteButton(*this, "Button10", "Current FICA and Income Tax Expense", 9)),
      Edit11(AddAmount(*this, "Edit11", 9)),
      Label2(AddTotalLabel(*this, 10)),
      Edit10(AddAmount(*this, "Edit10", 10)),
      Memo1(AddSummaryMemo(*this)),
      summaryEdits_{&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5, &Edit6,
                    &Edit7, &Edit8, &Edit9, &Edit10, &Edit11} {
    // The note buttons get their handlers here because AddNoteButton leaves OnClick unset.
    SetInstructions(Memo1, InstructionText);
    Button9.OnClick = [this] { Button9Click(); };
    Button10.OnClick = [this] { Button10Click(); };
    AddSetupPageMenus(*this, SetupBarOrder::GraphFirst);
}

void Tf4expense::ShowSummary(const std::string& planFileName,
                             const engine::SummaryAmounts& amounts) {
    ApplyCaption(planFileName);
    // Amount n goes to summaryEdits_[n], so amounts come in field order Edit1 to Edit11, not
    // screen order; Edit11, the taxes, is the last amount though it shows on row 9.
    for (std::size_t n = 0; n < amounts.size(); ++n) {
        summaryEdits_[n]->SetText(plan::FormatDollars(amounts[n]));
    }
}

const std::string& Tf4expense::SummaryText(int field) const {
    // Field numbers start at 1: field 1 is Edit1 and field 11 is Edit11; field 0 becomes a huge
    // index and, like any number past the array, makes at() throw std::out_of_range.
    return summaryEdits_.at(static_cast<std::size_t>(field - 1))->Text();
}

// The refusal's false return is dropped; the engine only gets the error box.
void Tf4expense::ReportDataEntryError() { Refuse(DataEntryError); }

void Tf4expense::Button9Click() {
    Message(ui::MessageKind::Information,
            "The debt expense is taken\r\nfrom the assets page. If you\r\nwish to revise it click "
            "on\r\nthe Setup menu item and \r\nthen select Assets page.");
}

void Tf4expense::Button10Click() {
    Message(
        ui::MessageKind::Information,
        "The FICA and income tax expenses \r\nare taken from the taxes page and\r\ncalculations "
        "using the income page.\r\nIf wish to revise them click on \r\nthe Setup menu item "
        "and then\r\nselect the desired page.");
}

// The plan's values reach the edits through the engine and ShowSummary, not a binding table; this
// page's constructor binds none.
void Tf4expense::FillPage() { engine::FillExpensePage(Owner().Plan, Owner().Views()); }

bool Tf4expense::ReadPage() {
    // The amounts are the program's, which nobody can type into: one that does not read back
    // keeps its value and refuses nothing.
    engine::ReadExpensePage(Owner().Plan, *this);
    // The page is always accepted, so its exits and the close box always move on.
    return true;
}

}  // namespace pages

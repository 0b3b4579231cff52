// The taxes page: its controls, layouts, filing-status buttons, fill and read.
#include "planner/pages/data/tax_page.hpp"

#include <string>

#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "planner/plan/number_text.hpp"

namespace pages {

namespace {

using plan::FilingStatus;

// Each caption carries its own run of dots to fill the label toward the amount column.
const char* const FederalCaption = "Current Federal Income Tax.............................";
const char* const StateCaption = "Current State and City Income Tax..................";
const char* const SocialSecurityCaption =
    "Annual Social Security Tax...............................";
const char* const MedicareCaption = "Annual Medicare Tax........................................";

// The default width of 368 from column 17 ends at 385, so the dots run under the amount edits that
// start at 383. The total's label uses left 62 and width 323 to end at the same pixel.
ui::Label& AddRowLabel(Tf7tax& page, const char* name, const char* caption, int left, int top,
                       int width = grid::LabelWidth) {
    return AddLabel(page, name, caption, left, top, width);
}

// A row the user types into, at its tab position.
ui::Edit& AddTaxEntry(Tf7tax& page, const char* name, int top, int tabOrder) {
    // Typed amounts sit in the shared amount column and start at "0". The tab order places them
    // before the filing group, which has tab order 4.
    ui::Edit& edit =
        AddEntry(page, name, grid::AmountLeft, top, grid::AmountWidth, grid::RowHeight, tabOrder);
    edit.SetText("0");
    return edit;
}

// A row the program works out.
ui::Edit& AddTaxDisplay(Tf7tax& page, const char* name, int top) {
    // Computed amounts are read-only and not tab stops, so tabbing never enters them. They start
    // at "0" until a fill or estimate writes them.
    ui::Edit& edit =
        AddDisplayEdit(page, name, grid::AmountLeft, top, grid::AmountWidth, grid::RowHeight);
    edit.SetText("0");
    return edit;
}

// Tab order 4 puts the group after the four entry edits, which have tab orders 0 to 3.
ui::GroupBox& AddFilingGroup(Tf7tax& page) {
    auto& group = page.Add<ui::GroupBox>("GroupBox1");
    group.SetBounds(18, 7, 463, 62);
    group.SetCaption("Federal Income Tax Filing Status");
    group.SetColor(ui::clMoneyGreen);
    group.SetFont({.Name = "MS Sans Serif", .Height = -13, .Style = ui::FontStyle::Bold});
    group.SetTabOrder(4);
    return group;
}

// Buttons are 17 pixels high inside the group, with the left column at 17 and the right column at
// 232. Their tab orders of 0 to 3 run within the group.
ui::RadioButton& AddFilingButton(ui::GroupBox& group, const char* name, const char* caption,
                                 int left, int top, int width, int tabOrder) {
    auto& button = group.Add<ui::RadioButton>(name);
    button.SetBounds(left, top, width, 17);
    button.SetCaption(caption);
    button.SetTabOrder(tabOrder);
    return button;
}

// HintUpdate and HintNumberFormat are appended after the instructions' last sentence.
std::string InstructionText() {
    return std::string(
               "INSTRUCTIONS\r\n"
               "This page takes your income tax information. The program enters the FICA taxes "
               "itself from the data of the income page. The current taxes become part of the "
               "plan, which can be saved in a plan file and from which the model forecasts your "
               "annual cash flow and future net worth.\r\n"
               "\r\n"
               "If you selected plan for one on the personal page then your tax filing status is "
               "single, however if you selected two,  you now need to select your tax filing "
               "status from the three remaining choices.\r\n"
               "\r\n"
               "INCOME TAX\r\n"
               "Enter your current annual Federal, State and City income taxes paid. If you file "
               "seperatly or as two single persons enter values for both. If you file jointly "
               "then enter values under first persons name.\r\n"
               "\r\n"
               "FUTURE YEAR INCOME TAXES\r\n"
               "Future federal income taxes are estimated from the incomes of each future year, "
               "with the 2004 federal income tax structure as a base and its amounts and limits "
               "adjusted for inflation. Future state and city taxes use the ratio of your current "
               "state and city entries to your current federal entries, taken as constant.") +
           std::string(HintUpdate) + std::string(HintNumberFormat);
}

}  // namespace

// filingStatus_ is declared and initialised last, so the four buttons it points at already exist.
// RadioButton1 gets no click handler, so selecting the single status runs no FilingStatusClick.
Tf7tax::Tf7tax(const ui::FormInit& init, Planner& planner)
    : DataPage(init, planner, PageTable[WindowIndex]),
      GroupBox1(AddFilingGroup(*this)),
      RadioButton1(AddFilingButton(GroupBox1, "RadioButton1", "One Single Person", 17, 19, 208, 0)),
      RadioButton2(
          AddFilingButton(GroupBox1, "RadioButton2", "Married Filing Jointly", 17, 38, 208, 1)),
      RadioButton3(
          AddFilingButton(GroupBox1, "RadioButton3", "Two Single Persons", 232, 18, 217, 2)),
      RadioButton4(
          AddFilingButton(GroupBox1, "RadioButton4", "Married Filing Separately", 232, 39, 217, 3)),
      Label10(AddHeading(*this, "Label10", "John Smith", grid::LabelLeft, 72, grid::LabelWidth)),
      Label1(AddRowLabel(*this, "Label1", FederalCaption, grid::LabelLeft, 94)),
      Edit1(AddTaxEntry(*this, "Edit1", 92, 0)),
      Label2(AddRowLabel(*this, "Label2", StateCaption, grid::LabelLeft, 118)),
      Edit2(AddTaxEntry(*this, "Edit2", 116, 1)),
      Label3(AddRowLabel(*this, "Label3", SocialSecurityCaption, grid::LabelLeft, 142)),
      Edit3(AddTaxDisplay(*this, "Edit3", 140)),
      Label4(AddRowLabel(*this, "Label4", MedicareCaption, grid::LabelLeft, 167)),
      Edit4(AddTaxDisplay(*this, "Edit4", 164)),
      Label9(AddHeading(*this, "Label9", "Mary Smith", grid::LabelLeft, 190, grid::LabelWidth)),
      Label5(AddRowLabel(*this, "Label5", FederalCaption, grid::LabelLeft, 212)),
      Edit5(AddTaxEntry(*this, "Edit5", 209, 2)),
      Label6(AddRowLabel(*this, "Label6", StateCaption, grid::LabelLeft, 235)),
      Edit6(AddTaxEntry(*this, "Edit6", 232, 3)),
      Label7(AddRowLabel(*this, "Label7", SocialSecurityCaption, 16, 258)),
      Edit7(AddTaxDisplay(*this, "Edit7", 256)),
      Label8(AddRowLabel(*this, "Label8", MedicareCaption, grid::LabelLeft, 282)),
      Edit8(AddTaxDisplay(*this, "Edit8", 280)),
      Label11(
          AddRowLabel(*this, "Label11", "Total Annual  FICA && Income Taxes.......", 62, 318, 323)),
      Edit9(AddTaxDisplay(*this, "Edit9", 315)),
      Memo1(AddInstructionMemo(*this, 17, 347, 465, 160, 10)),
      filingStatus_({{&RadioButton1, FilingStatus::OneSingle},
                     {&RadioButton2, FilingStatus::MarriedJointly},
                     {&RadioButton3, FilingStatus::TwoSingles},
                     {&RadioButton4, FilingStatus::MarriedSeparately}}) {
    plan::Plan& p = planner.Plan;
    // The four payroll display edits are bound as well as the typed ones, so a fill shows the
    // plan's estimated values. Edit9 is not bound; only ShowTaxTotal writes it.
    Bind({Dollars(Edit1, p.FederalTax1), Dollars(Edit2, p.StateTax1),
          Dollars(Edit3, p.SocialSecurityTax1), Dollars(Edit4, p.MedicareTax1),
          Dollars(Edit5, p.FederalTax2), Dollars(Edit6, p.StateTax2),
          Dollars(Edit7, p.SocialSecurityTax2), Dollars(Edit8, p.MedicareTax2)});
    SetInstructions(Memo1, InstructionText());
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    RadioButton3.OnClick = [this] { RadioButton3Click(); };
    RadioButton4.OnClick = [this] { RadioButton4Click(); };
    AddMenus();
}

void Tf7tax::AddMenus() {
    // The Update item is added before the shared setup menus, so it comes first on the menu bar.
    MainMenu1.Add("Update1", "&Update").OnClick = [this] { Update1Click(); };
    AddSetupPageMenus(*this, SetupBarOrder::SetupFirst);
}

// This is the TaxTotalView callback through which SumTaxes and EstimateFica report the total.
void Tf7tax::ShowTaxTotal(rtl::Money amount) { Edit9.SetText(plan::FormatDollars(amount)); }

void Tf7tax::Update1Click() {
    // ReadPage stores the typed amounts and the filing status in the plan before the estimate. Its
    // result is ignored, so the estimate runs even when the page is refused.
    ReadPage();
    engine::EstimateFica(Owner().Plan, *this);
}

void Tf7tax::FilingStatusClick(FilingStatus status) {
    plan::Plan& p = Owner().Plan;
    // The status is stored at once, before the page is read, so SumTaxes below already works with
    // the new status.
    p.FilingStatus = plan::Code(status);
    // Joint filing puts both persons' income taxes under the first person, so the second person's
    // federal and state rows are hidden. Every other status shows them.
    if (status == FilingStatus::MarriedJointly) {
        HideSecondFederalRows();
    } else {
        ShowSecondFederalRows();
    }
    engine::SumTaxes(p, *this);
}

void Tf7tax::RadioButton2Click() { FilingStatusClick(FilingStatus::MarriedJointly); }
void Tf7tax::RadioButton3Click() { FilingStatusClick(FilingStatus::TwoSingles); }
void Tf7tax::RadioButton4Click() { FilingStatusClick(FilingStatus::MarriedSeparately); }

// With one person, only the single button stays enabled, and all of the second person's rows are
// hidden, heading included. With two persons, the single button is disabled and the other three
// are enabled. The stored status is not changed here.
void Tf7tax::PersonsLayout(bool twoPersons) {
    RadioButton1.SetEnabled(!twoPersons);
    for (ui::RadioButton* button : {&RadioButton2, &RadioButton3, &RadioButton4})
        button->SetEnabled(twoPersons);
    for (ui::Control* row : std::initializer_list<ui::Control*>{
             &Label5, &Label6, &Label7, &Label8, &Label9, &Edit5, &Edit6, &Edit7, &Edit8}) {
        row->SetVisible(twoPersons);
    }
}

void Tf7tax::TaxPageOnePerson() { PersonsLayout(false); }
void Tf7tax::TaxPageTwoPersons() { PersonsLayout(true); }

void Tf7tax::SecondFederalRows(bool shown) {
    // Only the two typed rows and their labels change; the second person's payroll rows stay as
    // PersonsLayout left them.
    for (ui::Control* row : std::initializer_list<ui::Control*>{&Label5, &Label6, &Edit5, &Edit6})
        row->SetVisible(shown);
}

void Tf7tax::HideSecondFederalRows() { SecondFederalRows(false); }
void Tf7tax::ShowSecondFederalRows() { SecondFederalRows(true); }

void Tf7tax::ShowFilingStatus() {
    const rtl::Integer stored = Owner().Plan.FilingStatus;
    // Button i stands for code i: a stored 3 selects buttons[2], RadioButton3.
    const bool known = stored >= plan::Code(FilingStatus::OneSingle) &&
                       stored <= plan::Code(FilingStatus::MarriedSeparately);
    ui::RadioButton* buttons[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
    ui::RadioButton& button = *buttons[known ? stored - 1 : 3];
    // A button already selected is not clicked by selecting it, yet its effect is wanted.
    if (button.Checked()) {
        if (button.OnClick) button.OnClick();
    } else {
        button.SetChecked(true);
    }
}

void Tf7tax::ReadFilingStatus() {
    Owner().Plan.FilingStatus =
        plan::Code(filingStatus_.Checked().value_or(FilingStatus::MarriedSeparately));
}

void Tf7tax::FillPage() {
    // EstimateFica writes the payroll taxes into the plan and reports the total through this page,
    // so the base fill that follows shows current values.
    engine::EstimateFica(Owner().Plan, *this);
    DataPage::FillPage();
}

// The layout comes before the filing status. For a joint status, the rows that PersonsLayout shows
// are then hidden again by the status's handler.
void Tf7tax::FillMore() {
    const plan::Plan& p = Owner().Plan;
    if (p.SecondPerson) {
        TaxPageTwoPersons();
    } else {
        TaxPageOnePerson();
    }
    // Both name headings are set in every case; Label9 is simply hidden when there is no second
    // person.
    Label10.SetCaption(p.Name1);
    Label9.SetCaption(p.Name2);
    ShowFilingStatus();
}

void Tf7tax::FormHide() {
    // The base records the page's position and re-places the pages before the status is taken from
    // the buttons.
    DataPage::FormHide();
    ReadFilingStatus();
}

void Tf7tax::ReadMore() {
    // What was parsed from the payroll rows gives way to the salaries.
    engine::EstimateFica(Owner().Plan, *this);
}

bool Tf7tax::ReadPage() {
    // The base's verdict is returned unchanged after the filing status is stored.
    const bool accepted = DataPage::ReadPage();
    ReadFilingStatus();
    return accepted;
}

}  // namespace pages

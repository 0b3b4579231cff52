// The assets page: its fields, the debt payment its read raises, and the totals it shows.
#include "planner/pages/data/assets_page.hpp"

#include <algorithm>

#include "planner/engine/factors.hpp"
#include "planner/engine/totals.hpp"
#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "planner/plan/number_text.hpp"

namespace pages {

namespace {

// The page's own column layout: labels start at 39 and are 271 wide, amounts start at 317.
constexpr int LabelLeft = 39;
constexpr int LabelWidth = 271;
constexpr int AmountLeft = 317;
constexpr int AmountWidth = 169;

// A typed amount starts as "0". Width and height are passed for each edit, because Edit6, the
// years, is only 57 wide and the heights vary between 21 and 23.
ui::Edit& AddAmount(Tf6assets& page, const char* name, int top, int width, int height,
                    int tabOrder) {
    ui::Edit& edit = AddEntry(page, name, AmountLeft, top, width, height, tabOrder);
    edit.SetText("0");
    return edit;
}

// A read-only display edit for a computed figure, starting as "0". Edit7 and Edit8 are built with
// it.
ui::Edit& AddShownAmount(Tf6assets& page, const char* name, int top) {
    ui::Edit& edit = AddDisplayEdit(page, name, AmountLeft, top, AmountWidth, 23);
    edit.SetText("0");
    return edit;
}

ui::Button& AddHomeStatusButton(Tf6assets& page) {
    auto& button = page.Add<ui::Button>("Button1");
    button.SetCaption("Home Status/Assets");
    button.SetBounds(45, 177, 261, 25);
    // Tab order 4 follows the four typed edits at 0 to 3, and the memo comes next at 5.
    button.SetTabOrder(4);
    button.SetHint("Important home status details");
    button.SetShowHint(true);
    button.SetFont(ui::Font{.Name = "MS Sans Serif", .Height = -13, .Style = ui::FontStyle::Bold});
    return button;
}

// The net worth heading is recoloured by copying its font, changing the colour to maroon and
// setting the font back.
void AddLabels(Tf6assets& page) {
    AddHeading(page, "Label1", "Investments", 22, 8, 104);
    AddLabel(page, "Label2", "Taxable Balance............................", LabelLeft, 31,
             LabelWidth);
    AddLabel(page, "Label3", "Tax Deferred Balance....................", LabelLeft, 57, LabelWidth);
    AddHeading(page, "Label5", "Current Debt", 23, 79, 119, 22);
    AddLabel(page, "Label6", "Total Current Debt .......................", 40, 100, LabelWidth, 22);
    AddLabel(page, "Label8", "Years Remaining on Debt.............", 40, 128, LabelWidth, 22);
    AddHeading(page, "Label10", "Home Assets", 22, 153, 120, 22);
    ui::Label& netWorth =
        AddHeading(page, "Label9", "Current Net Worth            ", 124, 228, 189, 22);
    ui::Font font = netWorth.Font();
    font.Color = ui::clMaroon;
    netWorth.SetFont(font);
}

std::string InstructionText() {
    return std::string(
               "INSTRUCTIONS\r\n"
               "Fill in every type of asset that applies to you and leave zero for the others. "
               "Click the Home Status/Assets button to enter your home assets or your rent "
               "status. The assets and the home status become part of your plan, which can be "
               "saved in a plan file and from which the model forecasts your annual cash flow "
               "and future net worth.\r\n"
               "\r\n"
               "HOME STATUS/ASSETS BUTTON\r\n"
               "The button leads to your home ownership status and the details of a home you own "
               "or plan to buy. It is important to enter this information even if you do not "
               "currently own a home.\r\n"
               "\r\n"
               "TAXABLE INVESTMENTS\r\n"
               "Cash and most bank balances should be included with Taxable Investments.\r\n"
               "\r\n"
               "TAX DEFERRED INVESTMENTS\r\n"
               "Tax deferred balances include IRA's, 401k, and Roth investments.\r\n"
               "\r\n"
               "CURRENT DEBT\r\n"
               "Enter the total of all your current debts, car loans and old student loans "
               "included, but not home mortgages. If you have several loans, enter the years "
               "remaining on the largest one. The program estimates the debt payments and adds "
               "them to your expense summary in the years concerned. The current debt is shown "
               "on the graph and plan pages within the other debt.\r\n"
               "\r\n"
               "FUTURE CASH SHORT FALLS\r\n"
               "When your expenses exceed your income and your assets cannot cover it, the "
               "program may take on debt. Shortfalls are taken first from taxable investments, "
               "then from home equity while you are under 60; from 60 on they are taken from "
               "tax deferred investments before home equity. Home equity loans are restricted "
               "such that equity does not fall below 30 percent of home market value.\r\n"
               "\r\n"
               "FUTURE STUDENT LOANS\r\n"
               "Future student loans are entered on the education expenses page, which you reach "
               "through the Setup menu and the expense summary.") +
           std::string(HintUpdate) + std::string(HintNumberFormat);
}

}  // namespace

// The reference members are initialised in their declaration order in the class, which matches the
// order written here.
Tf6assets::Tf6assets(const ui::FormInit& init, Planner& planner)
    : DataPage(init, planner, PageTable[WindowIndex]),
      Edit1(AddAmount(*this, "Edit1", 26, AmountWidth, 23, 0)),
      Edit2(AddAmount(*this, "Edit2", 56, AmountWidth, 21, 1)),
      Edit4(AddAmount(*this, "Edit4", 97, AmountWidth, 21, 2)),
      Edit6(AddAmount(*this, "Edit6", 123, 57, 23, 3)),
      Button1(AddHomeStatusButton(*this)),
      Edit7(AddShownAmount(*this, "Edit7", 178)),
      Edit8(AddShownAmount(*this, "Edit8", 227)),
      Memo1(AddInstructionMemo(*this, 14, 272, 465, 230, 5)) {
    AddLabels(*this);
    // The figure beside the button is named by the heading it stands under.
    Edit7.SetAccessibleName("Home Assets");
    Edit1.SetColor(ui::clWhite);
    plan::Plan& p = planner.Plan;
    // Edit6 binds DebtYears as a whole number, and Edit7 is bound shown-only to HomeAssets. Edit8
    // is not bound at all: only SumAssets writes the net worth into it.
    Bind({Dollars(Edit1, p.TaxableBalance), Dollars(Edit2, p.TaxDeferredBalance),
          Dollars(Edit4, p.CurrentDebt), WholeNumber(Edit6, p.DebtYears),
          ShownOnly(Dollars(Edit7, p.HomeAssets))});
    SetInstructions(Memo1, InstructionText());
    // The button opens the home status page through ValidatedLeaveTo rather than switching to it
    // directly.
    Button1.OnClick = [this] { ValidatedLeaveTo(HomeStatusPageNumber); };
    AddMenus();
}

void Tf6assets::AddMenus() {
    // The Update item is added before the setup page menus.
    MainMenu1.Add("Update1", "&Update").OnClick = [this] { Update1Click(); };
    AddSetupPageMenus(*this, SetupBarOrder::SetupFirst);
}

void Tf6assets::Update1Click() {
    // An accepted read has totalled the page already.
    if (!ReadPage()) SumAssets();
}

void Tf6assets::SumAssets() {
    // engine::SumAssets recomputes the totals in the plan. Only Edit8 is written here; Edit7 is
    // updated through its binding.
    engine::SumAssets(Owner().Plan);
    Edit8.SetText(plan::FormatDollars(Owner().Plan.CurrentNetWorth));
}

void Tf6assets::FillPage() {
    // Without this call first, the fill would show home assets from an older total.
    SumAssets();
    DataPage::FillPage();
}

bool Tf6assets::CheckPage(const FieldReading&) {
    plan::Plan& p = Owner().Plan;
    // Lowering the debt lowers its payment only at the summary.
    p.DebtPayment = std::max(p.DebtPayment, engine::CurrentDebtPayment(p));
    // Totalling here is what lets Update1Click skip SumAssets after an accepted read.
    SumAssets();
    return true;
}

}  // namespace pages

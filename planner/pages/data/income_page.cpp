// The income page: its rows, the person-2 block, and the ages an income needs.
#include "planner/pages/data/income_page.hpp"

#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/data/row_grid.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"

namespace pages {

namespace {

// The income amounts begin where the labels end, two pixels right of the other pages' amounts.
constexpr int AmountLeft = grid::LabelLeft + grid::LabelWidth;
// Each row sits 25 pixels below the one before it, counted from its block's top. Person 1's
// heading is at 8, with rows 1 to 4 at 33, 58, 83 and 108. Person 2's heading is at 140, with rows
// at 165, 190, 215 and 240, above the memo at 276.
constexpr int RowPitch = 25;
constexpr int FirstPersonTop = 8;
constexpr int SecondPersonTop = 140;

// The label name is passed separately from the edit name because their numbers do not match, for
// example Edit5 goes with Label11. The label and the edit share the same top.
ui::Edit& AddAmount(Tf5income& page, const char* name, const char* label, const char* caption,
                    int top, int tabOrder) {
    AddLabel(page, label, caption, grid::LabelLeft, top, grid::LabelWidth);
    return AddEntry(page, name, AmountLeft, top, grid::AmountWidth, grid::RowHeight, tabOrder);
}

// Row n (1 to 4) of a person's block.
int RowTop(int blockTop, int n) { return blockTop + RowPitch * n; }

// The string_view constants are wrapped in std::string so they can be joined with +. The
// number-format paragraph always comes last.
std::string InstructionText() {
    return std::string(
               "INSTRUCTIONS\r\n"
               "The items of this page are your current or future incomes. They become part of "
               "your plan, which can be saved in a plan file and from which the math model "
               "forecasts your annual cash flow and future net worth.\r\n"
               "\r\n"
               "The salary at start age is your current salary, or the salary you expect when "
               "your employment starts. Tax deferred contributions are the amounts you and your "
               "employer pay into a tax deferred saving plan. Pensions and Social Security are "
               "your current or projected incomes from them.\r\n"
               "\r\n"
               "SALARY AT START AGE\r\n"
               "Use current dollars when you enter total annual salary. This is true even if you "
               "have not started your employment yet. Count the salary before medical or tax "
               "deductions but after tax deferred savings deductions. If you are not employed "
               "yet, enter the salary you expect to start with, in current dollars.\r\n"
               "\r\n"
               "TAX DEFERRED CONTRIBUTIONS\r\n"
               "Use current dollars when you enter tax deferred contributions. Include both your "
               "and your employers contributions. Contributions you make without an employer "
               "belong here too. The emploment start and retirement ages will be used to set the "
               "years for your contributions.\r\n"
               "\r\n"
               "PRIVATE PENSION\r\n"
               "Enter your private pension in current dollars. If you do not expect to receive a "
               "private pension enter zero.\r\n"
               "\r\n"
               "SOCIAL SECURITY\r\n"
               "Enter your Social Security in current dollars. If you are not covered by social "
               "security enter zero. An estimate can be obtained from the Social Security "
               "administration or over the internet:\r\n") +
           std::string(GovernmentEarningsPage) +
           "\r\n"
           "\r\n"
           "A married partner may be eligible for an additional pension of their own. This "
           "additional pension can be up 45% of your base pension." +
           std::string(HintNumberFormat);
}

// CheckPage shows this once for each accepted read in which DefaultAges set at least one age.
constexpr const char* AgesDefaultedNotice =
    "You have entered an income item\r\nwhich required the program to\r\nautomatically update "
    "an age on\r\non the personal page. You may\r\nwant to check the personal page\r\nto see if "
    "you agree with the\r\ndefault ages selected.";

// The amounts are copies, but the four ages are references into the plan, so DefaultPersonAges
// writes straight into the plan's fields.
struct PersonIncome {
    rtl::Integer currentAge;
    rtl::Money salary;
    rtl::Money contribution;
    rtl::Money pension;
    rtl::Money socialSecurity;
    rtl::Integer& employmentAge;
    rtl::Integer& retirementAge;
    rtl::Integer& pensionAge;
    rtl::Integer& socialSecurityAge;
};

// An age is filled only while it is 0 and only when the income needs it, so an age the user
// entered is never replaced. The result tells whether a write happened.
bool SetWhenZero(rtl::Integer& age, bool needed, rtl::Integer value) {
    if (age != 0 || !needed) return false;
    age = value;
    return true;
}

// A nonzero salary or contribution, negative ones included, counts as employment. Example: age 40,
// salary 50000, pension 0, all ages 0 gives employment age 40 and retirement age 65, leaves the
// pension age at 0, and returns true.
bool DefaultPersonAges(const PersonIncome& person) {
    const bool employed = person.salary != 0 || person.contribution != 0;
    bool defaulted = SetWhenZero(person.employmentAge, employed, person.currentAge);
    // SetWhenZero stays on the left of the || so that it always runs. With defaulted on the left,
    // the first age that was set would short-circuit every later one.
    defaulted = SetWhenZero(person.retirementAge, employed, 65) || defaulted;
    defaulted = SetWhenZero(person.pensionAge, person.pension != 0, 65) || defaulted;
    defaulted = SetWhenZero(person.socialSecurityAge, person.socialSecurity != 0, 65) || defaulted;
    return defaulted;
}

}  // namespace

Tf5income::Tf5income(const ui::FormInit& init, Planner& planner)
    : DataPage(init, planner, PageTable[WindowIndex]),
      Label10(AddHeading(*this, "Label10", "", grid::LabelLeft, FirstPersonTop, grid::LabelWidth)),
      Edit2(AddAmount(*this, "Edit2", "Label2",
                      "Total annual salary at start age...................................",
                      RowTop(FirstPersonTop, 1), 0)),
      Edit3(AddAmount(*this, "Edit3", "Label3",
                      "Tax deferred contributions...............................",
                      RowTop(FirstPersonTop, 2), 1)),
      Edit4(AddAmount(*this, "Edit4", "Label4",
                      "Total private pensions in current dollars..........",
                      RowTop(FirstPersonTop, 3), 2)),
      Edit5(AddAmount(*this, "Edit5", "Label11",
                      "Social Security in current dollars......................",
                      RowTop(FirstPersonTop, 4), 3)),
      Label9(AddHeading(*this, "Label9", "", grid::LabelLeft, SecondPersonTop, grid::LabelWidth)),
      Edit7(AddAmount(*this, "Edit7", "Label6",
                      "Total annual salary at start age........................",
                      RowTop(SecondPersonTop, 1), 4)),
      Edit8(AddAmount(*this, "Edit8", "Label7", "Tax deferred savings including employers.........",
                      RowTop(SecondPersonTop, 2), 5)),
      Edit9(AddAmount(*this, "Edit9", "Label8",
                      "Total private pensions in current dollars..........",
                      RowTop(SecondPersonTop, 3), 6)),
      Edit10(AddAmount(*this, "Edit10", "Label12",
                       "Social Security in current dollars......................",
                       RowTop(SecondPersonTop, 4), 7)),
      Memo1(AddInstructionMemo(*this, 17, 276, 466, 230, 8)) {
    // Every amount shows 0 until the first fill.
    for (ui::Edit* edit : {&Edit2, &Edit3, &Edit4, &Edit5, &Edit7, &Edit8, &Edit9, &Edit10})
        edit->SetText("0");
    plan::Plan& p = planner.Plan;
    // All four rows of person 2 are bound, even while ShowSecondPerson hides them.
    Bind({Dollars(Edit2, p.Salary1), Dollars(Edit3, p.TaxDeferredContribution1),
          Dollars(Edit4, p.Pension1), Dollars(Edit5, p.SocialSecurity1), Dollars(Edit7, p.Salary2),
          Dollars(Edit8, p.TaxDeferredContribution2), Dollars(Edit9, p.Pension2),
          Dollars(Edit10, p.SocialSecurity2)});
    SetInstructions(Memo1, InstructionText());

    AddSetupPageMenus(*this, SetupBarOrder::GraphFirst);
}

void Tf5income::IncomePageOnePerson() { ShowSecondPerson(false); }

void Tf5income::IncomePageTwoPersons() { ShowSecondPerson(true); }

// The controls are found by the names given in the constructor: person 2's heading, its four
// labels and its four edits. Renaming one there breaks this list.
void Tf5income::ShowSecondPerson(bool shown) {
    for (const char* name :
         {"Label9", "Label6", "Label7", "Label8", "Label12", "Edit7", "Edit8", "Edit9", "Edit10"})
        Find<ui::Control>(name)->SetVisible(shown);
}

// Visibility and both name headings are taken from the plan at each fill, so a change on the
// personal page shows up here.
void Tf5income::FillMore() {
    const plan::Plan& p = Owner().Plan;
    if (p.SecondPerson) {
        IncomePageTwoPersons();
    } else {
        IncomePageOnePerson();
    }
    Label10.SetCaption(p.Name1);
    Label9.SetCaption(p.Name2);
}

// The reading is ignored and the page is always accepted. AgesDefaulted stays set in the owner's
// state until ExitTarget consumes it.
bool Tf5income::CheckPage(const FieldReading&) {
    if (DefaultAges()) {
        Owner().State.AgesDefaulted = true;
        Message(ui::MessageKind::Information, AgesDefaultedNotice);
    }
    return true;
}

bool Tf5income::DefaultAges() {
    plan::Plan& p = Owner().Plan;
    bool defaulted = DefaultPersonAges({p.Age1, p.Salary1, p.TaxDeferredContribution1, p.Pension1,
                                        p.SocialSecurity1, p.EmploymentAge1, p.RetirementAge1,
                                        p.PensionAge1, p.SocialSecurityAge1});
    if (p.SecondPerson) {
        // DefaultAges is called before the || for the same reason as in DefaultPersonAges. Person
        // 2 is checked only when the plan has a second person.
        defaulted = DefaultPersonAges({p.Age2, p.Salary2, p.TaxDeferredContribution2, p.Pension2,
                                       p.SocialSecurity2, p.EmploymentAge2, p.RetirementAge2,
                                       p.PensionAge2, p.SocialSecurityAge2}) ||
                    defaulted;
    }
    return defaulted;
}

// A rejected read gives no target. Example: an accepted exit toward the assets page after an age
// was defaulted goes to the personal page instead and clears the flag, so the next exit goes where
// it was asked.
std::optional<int> Tf5income::ExitTarget(bool accepted, int target) {
    if (!accepted) return std::nullopt;
    bool& defaulted = Owner().State.AgesDefaulted;
    if (!defaulted) return target;
    defaulted = false;
    return PersonPageNumber;
}

}  // namespace pages

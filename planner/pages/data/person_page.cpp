// The personal data page: its controls, the second person's switch, fill and read.
#include "planner/pages/data/person_page.hpp"

#include "planner/pages/data/instruction_texts.hpp"
#include "planner/pages/data/page_controls.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/pages/frame/setup_menu.hpp"
#include "planner/plan/choices.hpp"

namespace pages {

namespace {

// Appends dots copies of '.' to text; for example, Dotted("Name #1 ", 20) gives "Name #1 "
// followed by twenty dots, which fills out the caption toward its edit.
std::string Dotted(const char* text, int dots) {
    return text + std::string(static_cast<std::size_t>(dots), '.');
}

// Age edits run from 447 to 480, and labels from 34 to 441, so each dotted label ends just before
// its age edit.
constexpr int AgeLeft = 447;
constexpr int AgeWidth = 33;
constexpr int EditHeight = 21;
constexpr int LabelLeft = 34;
constexpr int LabelWidth = 407;

// Adds the row's label first, then its edit. labelTop is given apart from top, so a label can sit
// a pixel or three lower than its edit (43 against 42). The age starts as "0".
ui::Edit& AddAge(Tf3person& page, const char* name, int top, int tabOrder, const char* label,
                 const std::string& caption, int labelTop) {
    AddLabel(page, label, caption, LabelLeft, labelTop, LabelWidth);
    ui::Edit& edit = AddEntry(page, name, AgeLeft, top, AgeWidth, EditHeight, tabOrder);
    edit.SetText("0");
    return edit;
}

// The name label is 175 wide and ends at 209; the name edit spans 216 to 481, matching the age
// edits' right edge. design is the text the edit shows until the page is filled from the plan.
ui::Edit& AddName(Tf3person& page, const char* name, int top, int tabOrder, const char* hint,
                  const char* design, const char* label, const char* caption, int labelTop) {
    AddLabel(page, label, Dotted(caption, 20), LabelLeft, labelTop, 175);
    ui::Edit& edit = AddEntry(page, name, 216, top, 265, EditHeight, tabOrder);
    edit.SetHint(hint);
    edit.SetShowHint(true);
    edit.SetText(design);
    return edit;
}

// The box starts checked, so a new page shows both persons. It keeps tab order 13, after the
// twelve edits, but is not a tab stop, so tabbing passes over it.
ui::CheckBox& AddSecondPersonBox(Tf3person& page) {
    auto& box = page.Add<ui::CheckBox>("CheckBox2");
    box.SetBounds(146, 169, 18, 18);
    box.SetChecked(true);
    box.SetTabOrder(13);
    box.SetTabStop(false);
    box.SetHint("Remove or Add Second Person");
    box.SetShowHint(true);
    return box;
}

// The Social Security section ends with GovernmentEarningsPage on its own line, followed by the
// number format section.
std::string InstructionText() {
    return std::string(
               "INSTRUCTIONS\r\n"
               "The data you type on this and the other setup pages makes a financial plan. The "
               "plan can be saved in a plan file, and from it the program forecasts your annual "
               "cash flow and your future net worth.\r\n"
               "\r\n"
               "Fill in the names and the requested ages for each person. If the plan is for one "
               "person then uncheck the small box after the words second person above. The ages "
               "are used in the retirement, Social Security and tax deferred distribution "
               "calculations.\r\n"
               "\r\n"
               "EMPLOYMENT START AGE\r\n"
               "If you are employed now enter your current age. If you expect to be employed "
               "later enter the age at which you expect to start. If you do not expect to be "
               "employed in the future enter zero for the employment start age.\r\n"
               "\r\n"
               "RETIREMENT AGE\r\n"
               "Enter the age at which you expect to retire. If you are already retired enter "
               "you current age. If you do not expect to retire or never expect to be employed "
               "then enter zero for your retirement age.\r\n"
               "\r\n"
               "PENSION START AGE\r\n"
               "Enter the age at which you expect a private pension to start. If you are "
               "already receiving a private pension enter your current age. If you do not "
               "expect to receive a private pension enter zero for the pension start age.\r\n"
               "\r\n"
               "SOCIAL SECURITY START AGE\r\n"
               "Enter the age at which you expect Social Security to start, or your current age "
               "if you already receive it. If you are not covered by social security then enter "
               "zero. A partner may be eligible for an additional pension based on the other "
               "partner's earnings. This additional pension can be up to 45% of your social "
               "security base. An estimate of your benefits can be obtained from the Social "
               "Security administration or from its earnings statement web page:\r\n") +
           std::string(GovernmentEarningsPage) +
           "\r\n"
           "\r\n"
           "NUMBER FORMAT\r\n"
           "Enter only whole numbers. Fractional or decimal numbers will generate a data entry "
           "error message. Current age should be at least 15.";
}

// A start age that lies below the current age is taken as not thought through.
void RaiseStartAge(rtl::Integer& age, rtl::Integer currentAge) {
    // Zero stays zero and means none; a start age equal to or above the current age is kept. Any
    // other value becomes 65. With current age 50, a retirement age of 40 becomes 65.
    if (age != 0 && age < currentAge) age = 65;
}

// An employment start below the current age moves up to the current age: current 30 and start 25
// give 30. Zero is kept.
void RaiseEmploymentAge(rtl::Integer& age, rtl::Integer currentAge) {
    if (age != 0 && age < currentAge) age = currentAge;
}

}  // namespace

// The members are initialised in the header's declaration order. Each comma expression adds its
// heading label before the following edit or box, so the controls are created top to bottom with
// tab orders 0 to 11 for the edits.
Tf3person::Tf3person(const ui::FormInit& init, Planner& planner)
    : DataPage(init, planner, PageTable[WindowIndex]),
      Edit1((AddHeading(*this, "Label1", "First Person", 17, 0, 104),
             AddName(*this, "Edit1", 17, 0, "First Person Name", "John Smith", "Label2", "Name #1 ",
                     19))),
      Edit2(AddAge(*this, "Edit2", 42, 1, "Label3", Dotted("Current age ", 61), 43)),
      Edit10(AddAge(*this, "Edit10", 66, 2, "Label12", Dotted("Employment start age", 47), 69)),
      Edit3(AddAge(*this, "Edit3", 91, 3, "Label4", Dotted("Expected retirment age", 44), 93)),
      Edit12(AddAge(*this, "Edit12", 116, 4, "Label14",
                    Dotted("Expected private pension starting age", 21), 118)),
      Edit4(AddAge(*this, "Edit4", 141, 5, "Label5",
                   Dotted("Expected Social Security starting age", 22), 144)),
      CheckBox2(
          (AddHeading(*this, "Label6", "Second Person", 17, 167, 121), AddSecondPersonBox(*this))),
      Edit5(AddName(*this, "Edit5", 185, 6, "Second Person Name", "Mary Smith", "Label7",
                    "Name #2 ", 187)),
      Edit6(AddAge(*this, "Edit6", 211, 7, "Label8", Dotted("Current age ", 61), 213)),
      Edit11(AddAge(*this, "Edit11", 235, 8, "Label13", Dotted("Employment start age", 47), 237)),
      Edit7(AddAge(*this, "Edit7", 260, 9, "Label9", Dotted("Expected retirment age", 44), 262)),
      Edit9(AddAge(*this, "Edit9", 285, 10, "Label11",
                   Dotted("Expected private pension starting age", 21), 287)),
      Edit8(AddAge(*this, "Edit8", 310, 11, "Label10",
                   Dotted("Expected Social Security starting age", 22), 312)),
      Memo1(AddInstructionMemo(*this, 17, 344, 465, 161, 12)) {
    // These design ages replace AddAge's "0" for the two current-age edits until a fill writes the
    // plan's values.
    Edit6.SetText("28");
    Edit2.SetText("30");
    // Before any uncheck has saved the second person's texts, re-checking the box restores "0"
    // into all six edits, the name edit included.
    SecondPersonSlots.fill("0");
    plan::Plan& p = planner.Plan;
    // Only person 1's fields go into the page's shared table. Person 2's bindings are kept apart
    // in secondPerson_ so that FillMore and ReadRows use them only while the box is checked.
    Bind({Text(Edit1, p.Name1), WholeNumber(Edit2, p.Age1), WholeNumber(Edit10, p.EmploymentAge1),
          WholeNumber(Edit3, p.RetirementAge1), WholeNumber(Edit4, p.SocialSecurityAge1),
          WholeNumber(Edit12, p.PensionAge1)});
    secondPerson_ = {Text(Edit5, p.Name2),
                     WholeNumber(Edit6, p.Age2),
                     WholeNumber(Edit11, p.EmploymentAge2),
                     WholeNumber(Edit7, p.RetirementAge2),
                     WholeNumber(Edit8, p.SocialSecurityAge2),
                     WholeNumber(Edit9, p.PensionAge2)};
    SetInstructions(Memo1, InstructionText());
    CheckBox2.OnClick = [this] { CheckBox2Click(); };
    Edit5.OnChange = [this] { Edit5Change(); };
    AddSetupPageMenus(*this, SetupBarOrder::GraphFirst);
}

// This order differs from secondPerson_'s order (Edit5, Edit6, Edit11, Edit7, Edit8, Edit9). The
// slots are indexed by this array alone.
std::array<ui::Edit*, 6> Tf3person::SecondPersonEdits() const {
    return {&Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit11};
}

// Acts on the box's state at the time of the call. When checked, each edit gets back its saved
// slot. When unchecked, each edit's text is saved into its slot before the edit is blanked, so a
// later check restores exactly what was typed.
void Tf3person::CheckBox2Click() {
    const std::array<ui::Edit*, 6> edits = SecondPersonEdits();
    for (std::size_t slot = 0; slot < edits.size(); ++slot) {
        if (CheckBox2.Checked()) {
            edits[slot]->SetText(SecondPersonSlots[slot]);
        } else {
            SecondPersonSlots[slot] = edits[slot]->Text();
            edits[slot]->SetText({});
        }
    }
}

// Clearing the name, as an uncheck does, leaves the box alone. Only a non-empty name turns it on.
void Tf3person::Edit5Change() {
    if (!Edit5.Text().empty()) CheckBox2.SetChecked(true);
}

// With a second person, the second person's edits are filled from the plan through secondPerson_.
// Without one, they are blanked but SecondPersonSlots is left untouched, so a later check brings
// back the texts from the last uncheck, or "0".
void Tf3person::FillMore() {
    if (Owner().Plan.SecondPerson) {
        CheckBox2.SetChecked(true);
        FillFields(secondPerson_);
    } else {
        CheckBox2.SetChecked(false);
        for (ui::Edit* edit : SecondPersonEdits()) edit->SetText({});
    }
}

// Person 1's table is read in every case. Person 2's reading is merged in with |= only while the
// box is checked, so a blank in either person's rows shows in the combined reading.
FieldReading Tf3person::ReadRows() {
    plan::Plan& p = Owner().Plan;
    FieldReading reading = ReadFields(Fields());
    if (CheckBox2.Checked()) {
        p.SecondPerson = true;
        // Adding a second person replaces only the single status; a status already chosen for two
        // persons is kept.
        if (plan::Is(p.FilingStatus, plan::FilingStatus::OneSingle))
            p.FilingStatus = plan::Code(plan::FilingStatus::MarriedJointly);
        reading |= ReadFields(secondPerson_);
    } else {
        // Without a second person, the status is forced to single. The name, current age,
        // retirement age and Social Security age are cleared, but the employment and pension ages
        // keep their earlier values.
        p.SecondPerson = false;
        p.FilingStatus = plan::Code(plan::FilingStatus::OneSingle);
        p.Name2.clear();
        p.Age2 = 0;
        p.RetirementAge2 = 0;
        p.SocialSecurityAge2 = 0;
    }
    return reading;
}

// Name #1 is checked first, then Name #2 (only when a second person is on), then blank ages. The
// first failure returns Refuse's result, and the ages are corrected only after all three checks
// pass.
bool Tf3person::CheckPage(const FieldReading& reading) {
    const plan::Plan& p = Owner().Plan;
    if (p.Name1.empty()) return Refuse("Please enter Name #1.");
    if (p.SecondPerson && p.Name2.empty())
        return Refuse("Please enter Name #2 or uncheck Second person.");
    if (reading.Blank) return Refuse("Age entry can not be blank");
    CorrectAges();
    return true;
}

// Person 1's current age is held between YoungestAge and LastForecastAge before the start ages are
// compared with it. The start ages are therefore measured against the corrected age, not the typed
// one.
void Tf3person::CorrectAges() {
    plan::Plan& p = Owner().Plan;
    if (p.Age1 < plan::YoungestAge) p.Age1 = plan::YoungestAge;
    if (p.Age1 > plan::LastForecastAge) p.Age1 = plan::LastForecastAge;
    for (rtl::Integer* age : {&p.RetirementAge1, &p.PensionAge1, &p.SocialSecurityAge1})
        RaiseStartAge(*age, p.Age1);
    RaiseEmploymentAge(p.EmploymentAge1, p.Age1);
    // Also without a second person, whose current age then becomes the youngest.
    if (p.Age2 < plan::YoungestAge) p.Age2 = plan::YoungestAge;
    for (rtl::Integer* age : {&p.RetirementAge2, &p.PensionAge2, &p.SocialSecurityAge2})
        RaiseStartAge(*age, p.Age2);
    RaiseEmploymentAge(p.EmploymentAge2, p.Age2);
}

}  // namespace pages

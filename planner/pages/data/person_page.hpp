// Page 3, the personal data page: the names and ages of one or two persons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "planner/pages/data/data_page.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf3person : public DataPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(PersonPageNumber);

    Tf3person(const ui::FormInit& init, Planner& planner);

    // Moves the second person's texts between the edits and SecondPersonSlots.
    void CheckBox2Click();
    // A name typed while the second person is off switches the person on.
    void Edit5Change();

    ui::Edit& Edit1;
    ui::Edit& Edit2;
    ui::Edit& Edit10;
    ui::Edit& Edit3;
    ui::Edit& Edit12;
    ui::Edit& Edit4;
    ui::CheckBox& CheckBox2;
    ui::Edit& Edit5;
    ui::Edit& Edit6;
    ui::Edit& Edit11;
    ui::Edit& Edit7;
    ui::Edit& Edit9;
    ui::Edit& Edit8;
    ui::Memo& Memo1;

    // The second person's six texts while the person is switched off; kept for the whole run,
    // never saved, and untouched by New and Open.
    std::array<std::string, 6> SecondPersonSlots;

  protected:
    void FillMore() override;
    // Person 1's rows come from the table; person 2's are read only while the box is checked.
    FieldReading ReadRows() override;
    // The names and ages are checked, then the ages corrected.
    bool CheckPage(const FieldReading& reading) override;

  private:
    // Edit5, Edit6, Edit7, Edit8, Edit9, Edit11: the order of the slots.
    std::array<ui::Edit*, 6> SecondPersonEdits() const;
    void CorrectAges();

    std::vector<FieldBinding> secondPerson_;
};

}  // namespace pages

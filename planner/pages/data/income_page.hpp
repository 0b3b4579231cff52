// Page 5, the income page: salaries, tax-deferred contributions, pensions and Social Security.
#pragma once

#include <optional>

#include "planner/pages/data/data_page.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf5income : public DataPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(IncomePageNumber);

    Tf5income(const ui::FormInit& init, Planner& planner);

    void IncomePageOnePerson();
    void IncomePageTwoPersons();

    ui::Label& Label10;  // person 1's name
    ui::Edit& Edit2;
    ui::Edit& Edit3;
    ui::Edit& Edit4;
    ui::Edit& Edit5;
    ui::Label& Label9;  // person 2's name
    ui::Edit& Edit7;
    ui::Edit& Edit8;
    ui::Edit& Edit9;
    ui::Edit& Edit10;
    ui::Memo& Memo1;

  protected:
    void FillMore() override;
    bool CheckPage(const FieldReading& reading) override;
    // After a read that defaulted an age, every exit leads to the personal data page.
    std::optional<int> ExitTarget(bool accepted, int target) override;

  private:
    void ShowSecondPerson(bool shown);
    // The ages an entered income needs; true when one was set.
    bool DefaultAges();
};

}  // namespace pages

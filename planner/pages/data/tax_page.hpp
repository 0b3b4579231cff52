// Page 7, the taxes page: the filing status, each person's income taxes and the payroll taxes
// the program works out; it fills at the paint after its activation.
#pragma once

#include "planner/engine/summary_view.hpp"
#include "planner/pages/data/data_page.hpp"
#include "planner/pages/data/radio_choice.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/panels.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf7tax : public DataPage, public engine::TaxTotalView {
  public:
    static constexpr int WindowIndex = WindowOfPage(TaxPageNumber);

    Tf7tax(const ui::FormInit& init, Planner& planner);

    void ShowTaxTotal(rtl::Money amount) override;

    // The year's taxes again from what is typed, and the total.
    void Update1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();

    void TaxPageOnePerson();
    void TaxPageTwoPersons();
    void HideSecondFederalRows();
    void ShowSecondFederalRows();
    // Selects the button of FilingStatus (4 for a value outside 1 to 4) with its handler's
    // effect, also when it was selected already.
    void ShowFilingStatus();
    void ReadFilingStatus();

    ui::GroupBox& GroupBox1;
    ui::RadioButton& RadioButton1;
    ui::RadioButton& RadioButton2;
    ui::RadioButton& RadioButton3;
    ui::RadioButton& RadioButton4;
    ui::Label& Label10;
    ui::Label& Label1;
    ui::Edit& Edit1;
    ui::Label& Label2;
    ui::Edit& Edit2;
    ui::Label& Label3;
    ui::Edit& Edit3;
    ui::Label& Label4;
    ui::Edit& Edit4;
    ui::Label& Label9;
    ui::Label& Label5;
    ui::Edit& Edit5;
    ui::Label& Label6;
    ui::Edit& Edit6;
    ui::Label& Label7;
    ui::Edit& Edit7;
    ui::Label& Label8;
    ui::Edit& Edit8;
    ui::Label& Label11;
    ui::Edit& Edit9;  // the year's payroll and income taxes, which the summary refresh shows
    ui::Memo& Memo1;

  protected:
    // The payroll taxes first, so that the page shows them current.
    void FillPage() override;
    void FillMore() override;
    // Every read renews the payroll taxes and the total, and then takes the filing status, also
    // when it refuses the page.
    void ReadMore() override;
    bool ReadPage() override;
    // Also when the page is left unread, the buttons hold the filing status.
    void FormHide() override;

  private:
    void AddMenus();
    void PersonsLayout(bool twoPersons);
    void SecondFederalRows(bool shown);
    void FilingStatusClick(plan::FilingStatus status);

    RadioChoice<plan::FilingStatus> filingStatus_;
};

}  // namespace pages

// Page 17, the home status page: how the household lives and will live, with the rows of the
// chosen status; it fills at the paint after its activation and returns to the assets page.
#pragma once

#include <array>

#include "planner/pages/data/data_page.hpp"
#include "planner/pages/data/radio_choice.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/panels.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf17assets : public DataPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(HomeStatusPageNumber);

    Tf17assets(const ui::FormInit& init, Planner& planner);

    // Hides every row and empties the row captions.
    void hidealledit();
    // Copies the texts of the rows the current HomeStatus shows into their slots.
    void setedit();
    // A radio button: the rows of the status left go to their slots, the new status's layout
    // comes with its rows' texts from their slots, and HomeStatus follows at once.
    void StatusClick(plan::HomeStatus status);

    ui::Panel& Panel1;
    ui::RadioButton& RadioButton1;
    ui::RadioButton& RadioButton2;
    ui::RadioButton& RadioButton3;
    ui::RadioButton& RadioButton4;
    ui::RadioButton& RadioButton5;
    // Label1 .. Label9 and Edit1 .. Edit9; row 9 is the rent row between rows 1 and 2.
    std::array<ui::Label*, 9> Labels;
    std::array<ui::Edit*, 9> Edits;
    ui::Memo& Memo1;

  protected:
    // The rows of HomeStatus from the plan, then its radio button.
    void FillPage() override;
    void FillMore() override;
    // The rows of HomeStatus into the plan, the values the status does not use cleared, and the
    // year's housing payment and real estate tax when accepted.
    bool ReadPage() override;
    FieldReading ReadRows() override;
    bool CheckPage(const FieldReading& reading) override;
    void FormCreate() override;
    // The checked button becomes HomeStatus, 5 when none of the first four is checked.
    void FormHide() override;

  private:
    void AddMenus();
    // The layout, the rows and the binding table follow HomeStatus.
    void BindStatus();
    void ShowLayout(plan::HomeStatus status);

    RadioChoice<plan::HomeStatus> status_;
};

}  // namespace pages

// Page 8, the assumptions page: the calendar year and the ten economic rates.
#pragma once

#include <array>
#include <optional>

#include "planner/pages/data/data_page.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf8assum : public DataPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(AssumptionsPageNumber);

    Tf8assum(const ui::FormInit& init, Planner& planner);

    // The plan's year and the default rates into the fields; nothing is stored until a read.
    void Default1Click();

    // Edit1 (the year), then Edit2 to Edit11 (the rates in the plan's order).
    std::array<ui::Edit*, 11> Edits;
    ui::Memo& Memo1;

    // The calendar year as the page last showed it.
    rtl::Integer YearBeforeEdit = 2005;

  protected:
    void FillMore() override;
    // The year's checks and the question whether the ages should be revised.
    bool CheckPage(const FieldReading& reading) override;
    // A refused read after a Yes to the question leads to the personal data page.
    std::optional<int> ExitTarget(bool accepted, int target) override;

  private:
    void AddMenus();
};

}  // namespace pages

// Page 16, the special events and other expenses page: five recurring annual expenses and five
// one-time events, each with a title the user may type, the events with a year and a cost.
#pragma once

#include "planner/pages/categories/category_page.hpp"

namespace pages {

class Tf16other : public CategoryPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(OtherPageNumber);

    Tf16other(const ui::FormInit& init, Planner& planner);

  protected:
    // An event year before the calendar year is raised to it in the plan itself, whether or
    // not the page is read afterwards.
    void FillPage() override;
    // One box for every event year before the calendar year.
    bool CheckPage(const FieldReading& reading) override;
};

}  // namespace pages

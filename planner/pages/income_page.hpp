// Page 5, the income page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf5income : public Page {
  public:
    Tf5income(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(IncomePageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

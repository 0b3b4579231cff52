// Page 8, the assumptions page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf8assum : public Page {
  public:
    Tf8assum(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(AssumptionsPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

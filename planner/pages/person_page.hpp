// Page 3, the personal data page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf3person : public Page {
  public:
    Tf3person(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(PersonPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

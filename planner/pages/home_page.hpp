// Page 9, the home expenses page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf9home : public Page {
  public:
    Tf9home(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(HomePageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

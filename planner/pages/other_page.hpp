// Page 16, the special events and other expenses page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf16other : public Page {
  public:
    Tf16other(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(OtherPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

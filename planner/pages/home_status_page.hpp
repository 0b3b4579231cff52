// Page 17, the home status page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf17assets : public Page {
  public:
    Tf17assets(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(HomeStatusPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

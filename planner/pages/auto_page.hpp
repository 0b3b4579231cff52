// Page 10, the automobile expenses page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf10auto : public Page {
  public:
    Tf10auto(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(AutoPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

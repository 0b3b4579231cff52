// Page 15, the education expenses page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf15edu : public Page {
  public:
    Tf15edu(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(EducationPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

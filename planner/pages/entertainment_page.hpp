// Page 13, the entertainment and gifts page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf13tain : public Page {
  public:
    Tf13tain(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(EntertainmentPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

// Page 11, the medical expenses page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf11med : public Page {
  public:
    Tf11med(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(MedicalPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

// Page 12, the communication expenses page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf12com : public Page {
  public:
    Tf12com(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(CommunicationPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

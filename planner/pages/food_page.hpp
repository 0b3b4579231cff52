// Page 14, the food and personal page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf14food : public Page {
  public:
    Tf14food(const ui::FormInit& init, Planner& planner)
        : Page(init, planner, InfoOfPage(FoodPageNumber)) {
        AddWindowMenu();
    }
};

}  // namespace pages

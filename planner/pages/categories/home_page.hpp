// Page 9, the home expenses page: the running costs of the home, with the housing payment and
// the real estate taxes of the home status page shown beside them.
#pragma once

#include "planner/pages/categories/category_page.hpp"

namespace pages {

class Tf9home : public CategoryPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(HomePageNumber);

    Tf9home(const ui::FormInit& init, Planner& planner);
};

}  // namespace pages

// Page 13, the entertainment and gifts page: four yearly amounts for entertainment and four for
// gifts.
#pragma once

#include "planner/pages/categories/category_page.hpp"

namespace pages {

class Tf13tain : public CategoryPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(EntertainmentPageNumber);

    Tf13tain(const ui::FormInit& init, Planner& planner);
};

}  // namespace pages

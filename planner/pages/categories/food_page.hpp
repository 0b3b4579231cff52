// Page 14, the food and personal page: food, clothing, personal care, pocket cash and life
// insurance.
#pragma once

#include "planner/pages/categories/category_page.hpp"

namespace pages {

class Tf14food : public CategoryPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(FoodPageNumber);

    Tf14food(const ui::FormInit& init, Planner& planner);
};

}  // namespace pages

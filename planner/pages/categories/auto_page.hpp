// Page 10, the automobile expenses page: the yearly operating costs of all cars and, for up to
// three cars, the years had, the years left and the net replacement cost.
#pragma once

#include "planner/pages/categories/category_page.hpp"

namespace pages {

class Tf10auto : public CategoryPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(AutoPageNumber);

    Tf10auto(const ui::FormInit& init, Planner& planner);
};

}  // namespace pages

// Page 12, the communication expenses page: seven yearly costs of phones, television, internet,
// electronic gear and software.
#pragma once

#include "planner/pages/categories/category_page.hpp"

namespace pages {

class Tf12com : public CategoryPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(CommunicationPageNumber);

    Tf12com(const ui::FormInit& init, Planner& planner);
};

}  // namespace pages

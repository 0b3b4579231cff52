// Page 15, the education expenses page: up to three students, each with the years of school,
// the yearly cost, the loan owed at the end and its years of payments.
#pragma once

#include "planner/pages/categories/category_page.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf15edu : public CategoryPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(EducationPageNumber);

    Tf15edu(const ui::FormInit& init, Planner& planner);

    ui::Memo& Memo1;

  protected:
    // The instructions are written at every activation, also on the return from About.
    void FormActivate() override;
    // Years before the calendar year are raised to it and a negative payoff count becomes 0,
    // in the plan itself, before the page shows them.
    void FillPage() override;
};

}  // namespace pages

// Page 11, the medical expenses page: four yearly costs for person 1 and, with a second person,
// the same four for person 2.
#pragma once

#include "planner/pages/categories/category_page.hpp"
#include "platform/ui/label.hpp"

namespace pages {

class Tf11med : public CategoryPage {
  public:
    static constexpr int WindowIndex = WindowOfPage(MedicalPageNumber);

    Tf11med(const ui::FormInit& init, Planner& planner);

    ui::Label& Label10;  // person 1's name
    ui::Label& Label9;   // person 2's name

  protected:
    // The names, and person 2's rows only with a second person.
    void FillMore() override;
    // Without a second person, person 2's amounts become 0 and their edits are not read.
    FieldReading ReadRows() override;
};

}  // namespace pages

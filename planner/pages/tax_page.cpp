// The taxes page's total field.
#include "planner/pages/tax_page.hpp"

#include "planner/pages/page_controls.hpp"

namespace pages {

Tf7tax::Tf7tax(const ui::FormInit& init, Planner& planner)
    : Page(init, planner, InfoOfPage(TaxPageNumber)),
      Edit9(AddDisplayEdit(*this, "Edit9", 383, 315, 98, 21)) {
    Edit9.SetText("0");
    AddWindowMenu();
}

}  // namespace pages

// The assets page's net worth field.
#include "planner/pages/assets_page.hpp"

#include "planner/pages/page_controls.hpp"

namespace pages {

Tf6assets::Tf6assets(const ui::FormInit& init, Planner& planner)
    : Page(init, planner, InfoOfPage(AssetsPageNumber)),
      Edit8(AddDisplayEdit(*this, "Edit8", 317, 227, 169, 23)) {
    Edit8.SetText("0");
    AddWindowMenu();
}

}  // namespace pages

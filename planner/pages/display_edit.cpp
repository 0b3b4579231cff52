// The read-only amount fields of the data pages.
#include "planner/pages/display_edit.hpp"

namespace pages {

// Adds the edit to parent under name, then gives it its bounds and display attributes. The text is
// left to the caller, as AddTaxDisplay sets "0".
ui::Edit& AddDisplayEdit(ui::Container& parent, std::string name, int left, int top, int width,
                         int height) {
    ui::Edit& edit = parent.Add<ui::Edit>(std::move(name));
    edit.SetBounds(left, top, width, height);
    edit.SetReadOnly(true);
    edit.SetColor(ui::clAqua);
    edit.SetTabStop(false);
    edit.SetFont(ui::Font{.Name = "MS Sans Serif", .Height = -13, .Style = ui::FontStyle::Bold});
    return edit;
}

}  // namespace pages

// The controls the data pages are made of, with the looks every data page gives them.
#pragma once

#include <string>

#include "platform/ui/label.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

// A label in bold "MS Sans Serif" of 16 pixels, sized as given (AutoSize off).
ui::Label& AddLabel(ui::Container& parent, std::string name, std::string caption, int left, int top,
                    int width, int height = 20);
// The same, underlined: the heading of a group of rows.
ui::Label& AddHeading(ui::Container& parent, std::string name, std::string caption, int left,
                      int top, int width, int height = 20);

// An edit the user types into: bold "MS Sans Serif" of 13 pixels, at the given tab order.
ui::Edit& AddEntry(ui::Container& parent, std::string name, int left, int top, int width,
                   int height, int tabOrder);

// An edit that shows an amount: read-only, aqua, no tab stop, bold "MS Sans Serif" of 13 pixels.
ui::Edit& AddDisplayEdit(ui::Container& parent, std::string name, int left, int top, int width,
                         int height);

// "Memo1", the read-only instructions under the fields, with a vertical scroll bar.
ui::Memo& AddInstructionMemo(ui::Container& parent, int left, int top, int width, int height,
                             int tabOrder);

}  // namespace pages

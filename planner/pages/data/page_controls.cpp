// The data pages' labels, edits and instruction memo.
#include "planner/pages/data/page_controls.hpp"

namespace pages {

namespace {

// These three fonts are shared by every label, heading and edit built in this file. The edits use
// a smaller font than the labels.
const ui::Font LabelFont{.Name = "MS Sans Serif", .Height = -16, .Style = ui::FontStyle::Bold};
const ui::Font HeadingFont{.Name = "MS Sans Serif",
                           .Height = -16,
                           .Style = ui::FontStyle::Bold | ui::FontStyle::Underline};
const ui::Font FieldFont{.Name = "MS Sans Serif", .Height = -13, .Style = ui::FontStyle::Bold};

// AutoSize is turned off before the caption and font are set, so the label keeps the bounds given
// here instead of fitting its text.
ui::Label& AddCaption(ui::Container& parent, std::string name, std::string caption,
                      const ui::Font& font, int left, int top, int width, int height) {
    ui::Label& label = parent.Add<ui::Label>(std::move(name));
    label.SetAutoSize(false);
    label.SetCaption(std::move(caption));
    label.SetFont(font);
    label.SetBounds(left, top, width, height);
    return label;
}

}  // namespace

ui::Label& AddLabel(ui::Container& parent, std::string name, std::string caption, int left, int top,
                    int width, int height) {
    return AddCaption(parent, std::move(name), std::move(caption), LabelFont, left, top, width,
                      height);
}

ui::Label& AddHeading(ui::Container& parent, std::string name, std::string caption, int left,
                      int top, int width, int height) {
    return AddCaption(parent, std::move(name), std::move(caption), HeadingFont, left, top, width,
                      height);
}

// No text is set here. Callers give the starting text, such as "0", and the tab order.
ui::Edit& AddEntry(ui::Container& parent, std::string name, int left, int top, int width,
                   int height, int tabOrder) {
    ui::Edit& edit = parent.Add<ui::Edit>(std::move(name));
    edit.SetBounds(left, top, width, height);
    edit.SetFont(FieldFont);
    edit.SetTabOrder(tabOrder);
    return edit;
}

// The edit is out of the tab sequence and cannot be typed into, so unlike AddEntry it takes no tab
// order.
ui::Edit& AddDisplayEdit(ui::Container& parent, std::string name, int left, int top, int width,
                         int height) {
    ui::Edit& edit = parent.Add<ui::Edit>(std::move(name));
    edit.SetBounds(left, top, width, height);
    edit.SetReadOnly(true);
    edit.SetColor(ui::clAqua);
    edit.SetTabStop(false);
    edit.SetFont(FieldFont);
    return edit;
}

// The memo is always named "Memo1". The tab order is still set, even though tab stop is off, so
// callers pass the number that follows their last entry.
ui::Memo& AddInstructionMemo(ui::Container& parent, int left, int top, int width, int height,
                             int tabOrder) {
    ui::Memo& memo = parent.Add<ui::Memo>("Memo1");
    memo.SetBounds(left, top, width, height);
    memo.SetReadOnly(true);
    memo.SetScrollBars(ui::ScrollStyle::Vertical);
    memo.SetTabStop(false);
    memo.SetTabOrder(tabOrder);
    memo.SetHint("Scroll for more instructions");
    memo.SetShowHint(true);
    memo.SetFont(FieldFont);
    return memo;
}

}  // namespace pages

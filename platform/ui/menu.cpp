// Menu items: their tree, their state and their commands.
#include "platform/ui/menu.hpp"

#include "platform/ui/application.hpp"

namespace ui {

// The MainMenu is found from a parent item through Menu(); with no parent item, self is the
// MainMenu. items_ owns the new item through a unique_ptr, so the returned reference stays valid
// when the vector grows. Form::Added announces it only on an announced form.
MenuItem& MenuParent::Add(std::string name, std::string caption) {
    Component& self = MenuComponent();
    auto* parentItem = dynamic_cast<MenuItem*>(&self);
    MainMenu& menu = parentItem ? parentItem->Menu() : static_cast<MainMenu&>(self);
    items_.push_back(std::unique_ptr<MenuItem>(
        new MenuItem(menu, parentItem, std::move(name), std::move(caption))));
    MenuItem& added = *items_.back();
    Form& form = self.OwnerForm();
    form.Added(added);
    // The first item of the menu bar gives it its row, which the client area loses.
    if (!parentItem && items_.size() == 1) form.AlignControls();
    return added;
}

MainMenu::MainMenu(Form& form, std::string name)
    : Component(form.App(), std::move(name)), form_(form) {}

MenuItem::MenuItem(MainMenu& menu, MenuItem* parentItem, std::string name, std::string caption)
    : Component(menu.App(), std::move(name)),
      menu_(menu),
      parentItem_(parentItem),
      caption_(std::move(caption)) {}

Form& MenuItem::OwnerForm() { return menu_.OwnerForm(); }

void MenuItem::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

void MenuItem::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Changed(Property::Checked);
}

void MenuItem::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed(Property::Enabled);
}

void MenuItem::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed(Property::Visible);
}

void MenuItem::SetShortCut(ui::ShortCut shortCut) {
    if (shortCut == shortCut_) return;
    shortCut_ = shortCut;
    Changed(Property::ShortCut);
}

// Walks up through the parent items; at the top, a menu-bar item is usable only while its form is
// visible. Example: an enabled sub-item under a disabled item gives false.
bool MenuItem::Usable() const {
    if (!enabled_ || !visible_) return false;
    return parentItem_ ? parentItem_->Usable() : menu_.OwnerForm().Visible();
}

void MenuItem::Click() {
    if (OnClick) OnClick();
}

// Unlike Click, this checks IsCommand and Usable first. Choosing a separator, an item with
// sub-items, or an unusable item does nothing.
void MenuItem::UserClick() {
    App().RunGuarded([&] {
        if (IsCommand() && Usable()) Click();
    });
}

}  // namespace ui

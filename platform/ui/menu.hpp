// A form's main menu: menu-bar items, their sub-items, separators and commands.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/component.hpp"

namespace ui {

class MenuItem;

// A key that runs a menu item's command wherever the focus is in the item's window, shown beside
// the item's caption: a letter with Ctrl held.
struct ShortCut {
    char Letter = 0;  // 'A' to 'Z'; 0: the item has no key
    constexpr bool operator==(const ShortCut&) const = default;
};

constexpr ShortCut CtrlKey(char letter) { return ShortCut{letter}; }

// MainMenu and MenuItem: an ordered list of owned items.
class MenuParent {
  public:
    MenuParent(const MenuParent&) = delete;
    MenuParent& operator=(const MenuParent&) = delete;
    virtual ~MenuParent() = default;

    // Appends an item; a caption of "-" makes a separator line.
    MenuItem& Add(std::string name, std::string caption);
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }

  protected:
    MenuParent() = default;
    virtual Component& MenuComponent() = 0;

  private:
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class MainMenu : public Component, public MenuParent {
  public:
    Form& OwnerForm() override { return form_; }

  private:
    friend class Form;
    MainMenu(Form& form, std::string name);
    Component& MenuComponent() override { return *this; }
    Form& form_;
};

class MenuItem : public Component, public MenuParent {
  public:
    Form& OwnerForm() override;
    MainMenu& Menu() const { return menu_; }
    // The item this one drops down from; none for an item of the menu bar.
    MenuItem* ParentItem() const { return parentItem_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // The key runs the item as the user's choice of it does (UserClick).
    ui::ShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(ui::ShortCut shortCut);

    bool IsSeparator() const { return caption_ == "-"; }
    // An item that runs a command when chosen: no sub-items (a menu-bar item too), no separator.
    bool IsCommand() const { return Items().empty() && !IsSeparator(); }
    // Enabled and visible together with the items above it.
    bool Usable() const;

    std::function<void()> OnClick;
    // The program runs the command (OnClick, exceptions go to the caller).
    void Click();
    // The user chooses the item: OnClick through the exception guard, when it is a usable command.
    void UserClick();

  private:
    friend class MenuParent;
    MenuItem(MainMenu& menu, MenuItem* parentItem, std::string name, std::string caption);
    Component& MenuComponent() override { return *this; }
    MainMenu& menu_;
    MenuItem* parentItem_;
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    ui::ShortCut shortCut_;
};

}  // namespace ui

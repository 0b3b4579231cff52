// A form's main menu as a Qt menu bar: items, sub-menus, separators and menu-bar commands.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QObject>
#include <unordered_map>

#include "platform/ui/menu.hpp"

namespace qtui {

class MenuBinding {
  public:
    MenuBinding(ui::MainMenu& menu, QMenuBar& bar);
    MenuBinding(const MenuBinding&) = delete;
    MenuBinding& operator=(const MenuBinding&) = delete;

    // An item added to the menu after it was shown.
    void Added(ui::MenuItem& item);
    // Brings the item's action in line with the model; false when the item is not ours.
    bool Update(const ui::Component& component, ui::Property property);

  private:
    void Bind(ui::MenuItem& item);
    void UpdateItem(ui::MenuItem& item, ui::Property property);
    // The menu bar or the drop-down menu the item's action goes into.
    QWidget& HostOf(ui::MenuItem& item);
    // The action of the next sibling already shown, before which the item goes; none: the end.
    QAction* ActionAfter(const ui::MenuItem& item) const;

    QMenuBar& bar_;
    struct Entry {
        ui::MenuItem* item;
        QAction* action;
    };
    std::unordered_map<const ui::Component*, Entry> entries_;
    // Connections of the actions' signals live as long as this object.
    QObject context_;
};

}  // namespace qtui

// Menu items become actions; an item with sub-items carries a drop-down menu. The model owns the
// check marks: Qt's own toggling on a click is undone by reading the model back.
#include "platform/qt/menu_binding.hpp"

#include <QKeySequence>
#include <QMenu>

#include "platform/qt/conversions.hpp"

namespace qtui {
namespace {

// A key and the platform's other keys for the same command (Ctrl+Insert copies as Ctrl+C does),
// so that no key of the command reaches a widget's own, different version of it.
QList<QKeySequence> KeysOf(const ui::ShortCut& shortCut) {
    if (!shortCut.Letter) return {};
    const QKeySequence key(Qt::CTRL | Qt::Key(shortCut.Letter));
    for (QKeySequence::StandardKey command :
         {QKeySequence::New, QKeySequence::Open, QKeySequence::Save, QKeySequence::Print,
          QKeySequence::Quit, QKeySequence::Copy}) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(command);
        if (!keys.empty() && keys.front() == key) return keys;
    }
    return {key};
}

}  // namespace

QAction* MenuBinding::ActionAfter(const ui::MenuItem& item) const {
    const auto& siblings = item.ParentItem() ? item.ParentItem()->Items() : item.Menu().Items();
    bool passed = false;
    for (const auto& sibling : siblings) {
        if (passed) {
            if (auto found = entries_.find(sibling.get()); found != entries_.end())
                return found->second.action;
        }
        passed = passed || sibling.get() == &item;
    }
    return nullptr;
}

MenuBinding::MenuBinding(ui::MainMenu& menu, QMenuBar& bar) : bar_(bar) {
    for (const auto& item : menu.Items()) Bind(*item);
}

void MenuBinding::Added(ui::MenuItem& item) {
    if (!entries_.contains(&item)) Bind(item);
}

void MenuBinding::Bind(ui::MenuItem& item) {
    QWidget& host = HostOf(item);
    auto* action = new QAction(&host);
    entries_[&item] = Entry{&item, action};
    if (item.IsSeparator()) {
        action->setSeparator(true);
    } else {
        QObject::connect(action, &QAction::triggered, &context_, [this, &item] {
            item.UserClick();
            UpdateItem(item, ui::Property::Checked);
        });
    }
    host.insertAction(ActionAfter(item), action);
    for (ui::Property property :
         {ui::Property::Caption, ui::Property::Checked, ui::Property::ShortCut,
          ui::Property::Enabled, ui::Property::Visible}) {
        UpdateItem(item, property);
    }
    for (const auto& child : item.Items()) Bind(*child);
}

QWidget& MenuBinding::HostOf(ui::MenuItem& item) {
    ui::MenuItem* parent = item.ParentItem();
    if (!parent) return bar_;
    QAction* parentAction = entries_.at(parent).action;
    // A command that gains sub-items becomes a drop-down.
    if (!parentAction->menu<QMenu*>()) parentAction->setMenu(new QMenu(&bar_));
    return *parentAction->menu<QMenu*>();
}

bool MenuBinding::Update(const ui::Component& component, ui::Property property) {
    const auto found = entries_.find(&component);
    if (found == entries_.end()) return false;
    UpdateItem(*found->second.item, property);
    return true;
}

void MenuBinding::UpdateItem(ui::MenuItem& item, ui::Property property) {
    QAction* action = entries_.at(&item).action;
    switch (property) {
        case ui::Property::Caption:
            if (!item.IsSeparator()) action->setText(ToQString(item.Caption()));
            break;
        case ui::Property::Checked:
            // Only a checked item shows a mark; an unchecked one shows no empty box.
            action->setCheckable(item.Checked());
            action->setChecked(item.Checked());
            break;
        case ui::Property::ShortCut:
            // The menu shows the first key beside the caption; pressing any triggers the action.
            action->setShortcuts(KeysOf(item.ShortCut()));
            break;
        case ui::Property::Enabled:
            action->setEnabled(item.Enabled());
            break;
        case ui::Property::Visible:
            action->setVisible(item.Visible());
            break;
        default:
            break;
    }
}

}  // namespace qtui

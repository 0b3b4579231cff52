// Qt takes a plain top-level widget for a client area and a button that is not auto-exclusive
// for a check box; ours are page windows and radio buttons whose group the model keeps. Qt also
// offers the widgets a page hides among its children; a screen reader is offered what is shown,
// and the grid's headings as they read.
#include "platform/qt/accessible_roles.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>

#include "platform/qt/form_window.hpp"
#include "platform/qt/table_accessible.hpp"

namespace qtui {
namespace {

class RadioButtonAccessible : public QAccessibleWidget {
  public:
    explicit RadioButtonAccessible(QRadioButton& button)
        : QAccessibleWidget(&button, QAccessible::RadioButton), button_(button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button_.accessibleName().isEmpty())
            return QString(button_.text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button_.isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction()) {
            if (button_.isEnabled()) button_.click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    QRadioButton& button_;
};

// A widget that holds controls: its children are those it shows. A group box is named by its
// title where the page gives it no other name.
class ShownChildrenAccessible : public QAccessibleWidget {
  public:
    ShownChildrenAccessible(QWidget& widget, QAccessible::Role role)
        : QAccessibleWidget(&widget, role) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QWidgetList shown = Shown();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* widget = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
        return widget ? static_cast<int>(Shown().indexOf(widget)) : -1;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto* box = qobject_cast<QGroupBox*>(widget()))
                return QString(box->title()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        }
        return QAccessibleWidget::text(t);
    }

  private:
    QWidgetList Shown() const {
        QWidgetList shown;
        for (QObject* child : widget()->children()) {
            auto* inner = qobject_cast<QWidget*>(child);
            if (inner && !inner->isWindow() && inner->isVisibleTo(widget())) shown.append(inner);
        }
        return shown;
    }
};

// Asked for each class name from the object's own class up; nothing leaves it to Qt.
QAccessibleInterface* OurInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (className == QLatin1String("QRadioButton")) {
        if (auto* button = qobject_cast<QRadioButton*>(object))
            return new RadioButtonAccessible(*button);
        return nullptr;
    }
    // Qt's own dialogs keep Qt's interfaces.
    if (dynamic_cast<FormWindow*>(widget->window()) == nullptr) return nullptr;
    if (className == QLatin1String("QWidget")) {
        if (widget->isWindow()) return new ShownChildrenAccessible(*widget, QAccessible::Window);
        // The client area.
        if (widget->metaObject() == &QWidget::staticMetaObject &&
            widget->parentWidget()->isWindow())
            return new ShownChildrenAccessible(*widget, QAccessible::Client);
    } else if (className == QLatin1String("QTableView")) {
        return NewTableAccessible(*static_cast<QTableView*>(widget));
    } else if (className == QLatin1String("QGroupBox")) {
        return new ShownChildrenAccessible(*widget, QAccessible::Grouping);
    } else if (className == QLatin1String("QFrame") &&
               widget->metaObject() == &QFrame::staticMetaObject) {
        // A panel: Qt would announce it as a window's frame.
        return new ShownChildrenAccessible(*widget, QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    // Factories installed last are asked first, so ours comes before Qt's widget factory.
    QAccessible::installFactory(&OurInterface);
}

}  // namespace qtui

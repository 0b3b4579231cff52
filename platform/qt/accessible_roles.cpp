// Qt takes a plain top-level widget for a client area and a button that is not auto-exclusive
// for a check box; ours are page windows and radio buttons whose group the model keeps.
#include "platform/qt/accessible_roles.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QRegularExpression>

#include "platform/qt/form_window.hpp"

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

// Asked for each class name from the object's own class up; nothing leaves it to Qt.
QAccessibleInterface* OurInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton")) {
        if (auto* button = qobject_cast<QRadioButton*>(object))
            return new RadioButtonAccessible(*button);
    } else if (className == QLatin1String("QWidget")) {
        if (auto* window = dynamic_cast<FormWindow*>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    // Factories installed last are asked first, so ours comes before Qt's widget factory.
    QAccessible::installFactory(&OurInterface);
}

}  // namespace qtui

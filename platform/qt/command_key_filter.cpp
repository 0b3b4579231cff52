// The text widgets' filter for command keys.
#include "platform/qt/command_key_filter.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qtui {
namespace {

bool IsCommandKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return held == Qt::ControlModifier || held == Qt::AltModifier;
}

class CommandKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        if (key.text().isEmpty() || !IsCommandKey(key)) return false;
        QKeyEvent withoutText(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                              key.nativeVirtualKey(), key.nativeModifiers(), QString(),
                              key.isAutoRepeat(), static_cast<quint16>(key.count()), key.device());
        // The copy goes on to the parents when the widget leaves it; the key itself ends here.
        QCoreApplication::sendEvent(watched, &withoutText);
        key.accept();
        return true;
    }
};

}  // namespace

void KeepCommandKeysOutOfText(QWidget& textWidget) {
    textWidget.installEventFilter(new CommandKeyFilter(&textWidget));
}

}  // namespace qtui

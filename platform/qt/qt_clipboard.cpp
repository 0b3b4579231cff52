// Plain text through the application's clipboard.
#include "platform/qt/qt_clipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/conversions.hpp"

namespace qtui {
namespace {

// Every read and write goes through here, so without an application clipboard each one throws the
// model's clipboard exception instead of using a null pointer.
QClipboard& Opened() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw ui::EClipboardException();
    return *clipboard;
}

}  // namespace

void QtClipboard::SetText(const std::string& text) { Opened().setText(ToQString(text)); }

// Only the plain text form is read.
std::string QtClipboard::Text() { return ToStdString(Opened().text()); }

}  // namespace qtui

// QDesktopServices hands the URL to the desktop's opener as one argument, never to a shell.
#include "platform/qt/desktop_shell.hpp"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/qt/conversions.hpp"

namespace qtui {

void DesktopShell::Open(const std::string& documentOrUrl) {
    const QUrl url =
        os::IsWebAddress(documentOrUrl)
            ? QUrl(ToQString(documentOrUrl), QUrl::StrictMode)
            : QUrl::fromLocalFile(QFileInfo(ToQString(documentOrUrl)).absoluteFilePath());
    if (url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace qtui

// Runs xdg-open as its own process and hears how it ends, so a failure can be told.
#include "platform/qt/desktop_shell.hpp"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/qt/conversions.hpp"

namespace qtui {

void DesktopShell::Open(const std::string& documentOrUrl, OpenFailed failed) {
    const QUrl url =
        os::IsWebAddress(documentOrUrl)
            ? QUrl(ToQString(documentOrUrl), QUrl::StrictMode)
            : QUrl::fromLocalFile(QFileInfo(ToQString(documentOrUrl)).absoluteFilePath());
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (!url.isValid() || opener.isEmpty()) {
        failed();
        return;
    }
    // A child of the shell: when the shell goes first, its connections go before the process.
    auto* process = new QProcess(this);
    process->setProgram(opener);
    process->setArguments(
        {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process, &QProcess::errorOccurred, this,
            [process, failed](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart) return;
                process->deleteLater();
                failed();
            });
    connect(process, &QProcess::finished, this,
            [process, failed](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                if (status != QProcess::NormalExit || exitCode != 0) failed();
            });
    process->start();
}

}  // namespace qtui

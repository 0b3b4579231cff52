// Preloaded into a Qt program by the start-up benchmark: when the first paint has been handled,
// it writes one byte to the descriptor named by KESTROVA_PROBE_FD and ends the process at once,
// so the program itself needs no measuring code.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

namespace {

void ReportAndExit() {
    if (const char* fd = std::getenv("KESTROVA_PROBE_FD")) {
        const char done = 'p';
        [[maybe_unused]] ssize_t written = write(std::atoi(fd), &done, 1);
    }
    _exit(0);
}

class FirstPaintProbe : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        // A window's children are painted in the same pass as the window; the zero timer runs
        // once that pass is over.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, &ReportAndExit);
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void InstallProbe() { qApp->installEventFilter(new FirstPaintProbe(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

// Signals through a self-pipe and a socket notifier; the session manager through Qt's requests.
#include "platform/qt/session_end.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace qtui {
namespace {

constexpr std::array<int, 3> EndSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's end the handler writes to; -1 while no SessionEnd lives.
volatile std::sig_atomic_t wakeUpEnd = -1;

extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(wakeUpEnd, &byte, 1);
    errno = saved;
}

// The session manager's last word arrives as a Quit event for the application, which Qt would
// answer by closing every window: each page's close box would run, the save question with it.
class QuitFilter : public QObject {
  public:
    explicit QuitFilter(std::function<void()> end) : end_(std::move(end)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
        end_();
        return true;
    }

  private:
    std::function<void()> end_;
};

}  // namespace

struct SessionEnd::Impl {
    std::array<int, 2> pipe = {-1, -1};
    std::array<struct sigaction, EndSignals.size()> previous{};
    Handlers handlers;
    std::unique_ptr<QuitFilter> quitFilter;
    std::unique_ptr<QSocketNotifier> notifier;
};

SessionEnd::SessionEnd() : impl_(std::make_unique<Impl>()) {
    if (wakeUpEnd >= 0) throw std::logic_error("one SessionEnd at a time");
    // Without a pipe the signals keep their own action and end the program at once.
    if (::pipe2(impl_->pipe.data(), O_NONBLOCK | O_CLOEXEC) != 0) return;
    wakeUpEnd = impl_->pipe[1];
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < EndSignals.size(); ++i)
        ::sigaction(EndSignals[i], &action, &impl_->previous[i]);
    // Every loop reads the pipe, a start-up box's too.
    Impl& impl = *impl_;
    impl.notifier = std::make_unique<QSocketNotifier>(impl.pipe[0], QSocketNotifier::Read);
    QObject::connect(impl.notifier.get(), &QSocketNotifier::activated, [&impl] {
        char bytes[64];
        while (::read(impl.pipe[0], bytes, sizeof bytes) > 0) {
        }
        if (impl.handlers.EndNow) {
            impl.handlers.EndNow();
            return;
        }
        // Still starting, inside a box of the start: nothing is the user's yet, and what the
        // start has not read must not be written, so the next start is what this one would
        // have been. A loop runs only between the start's steps, never inside a write.
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

SessionEnd::~SessionEnd() {
    impl_->notifier.reset();
    if (QCoreApplication* app = QCoreApplication::instance(); app && impl_->quitFilter)
        app->removeEventFilter(impl_->quitFilter.get());
    if (impl_->pipe[1] < 0) return;
    for (std::size_t i = 0; i < EndSignals.size(); ++i)
        ::sigaction(EndSignals[i], &impl_->previous[i], nullptr);
    wakeUpEnd = -1;
    for (int end : impl_->pipe) ::close(end);
}

void SessionEnd::Handle(Handlers handlers) {
    Impl& impl = *impl_;
    impl.handlers = std::move(handlers);
    impl.quitFilter = std::make_unique<QuitFilter>([&impl] { impl.handlers.EndNow(); });
    QCoreApplication::instance()->installEventFilter(impl.quitFilter.get());
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, impl.quitFilter.get(),
                     [&impl](QSessionManager& manager) {
                         // Without leave to ask, the end itself writes what can be written.
                         if (!manager.allowsInteraction()) return;
                         const bool goOn = impl.handlers.AskFirst();
                         manager.release();
                         if (!goOn) manager.cancel();
                     });
}

}  // namespace qtui

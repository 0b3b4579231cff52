// The end of the program that the desktop asks for: a termination signal (SIGTERM, SIGHUP,
// SIGINT) or the session manager at the end of the session. Neither runs the program's code
// where it arrives: the signal handler only writes a byte into a pipe that the event loop reads.
#pragma once

#include <functional>
#include <memory>

namespace qtui {

class SessionEnd {
  public:
    struct Handlers {
        // The session manager lets the program ask the user: false asks it to cancel the end.
        std::function<bool()> AskFirst;
        // Ends the program without asking; called again, it must still end it.
        std::function<void()> EndNow;
    };

    // From now on the three signals wait for an event loop instead of ending the program at
    // once; until Handle, the program is starting, and a signal that a box of the start's
    // loop reads ends it at once, writing nothing. One at a time; make it after the backend
    // and let it go first.
    SessionEnd();
    // The signals' earlier actions again.
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // The event loop hands the ends to these from now on, the signals caught before included.
    // Call it once, when the program has started.
    void Handle(Handlers handlers);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qtui

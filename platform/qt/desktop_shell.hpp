// The shell's "open" through the desktop's opener, xdg-open, for the file or web address.
#pragma once

#include <QObject>

#include "platform/os/shell.hpp"

namespace qtui {

class DesktopShell : public QObject, public os::Shell {
  public:
    // An http or https address opens as such; anything else is a local file, made absolute, so
    // no text can reach another scheme's handler. The opener gets it as its one argument, never
    // through a command line; failed is called when there is no opener, when it cannot start,
    // or when it ends with an error.
    void Open(const std::string& documentOrUrl, OpenFailed failed) override;
};

}  // namespace qtui

// The shell's "open" through the desktop's handler for the file or web address.
#pragma once

#include "platform/os/shell.hpp"

namespace qtui {

class DesktopShell : public os::Shell {
  public:
    // An http or https address opens as such; anything else is a local file, made absolute, so
    // no text can reach another scheme's handler or a command line.
    void Open(const std::string& documentOrUrl) override;
};

}  // namespace qtui

// The desktop's beep.
#pragma once

#include "platform/os/beeper.hpp"

namespace qtui {

// Make it after the backend, which creates the QApplication.
class SystemBeeper final : public os::Beeper {
  public:
    void Beep() override;
};

}  // namespace qtui

// Message boxes as modal QMessageBox windows placed where the program asks.
#pragma once

#include "platform/ui/message_service.hpp"

namespace qtui {

class QtMessageService : public ui::MessageService {
  public:
    // The box's top-left corner goes to the asked point, moved the least that keeps the box on the
    // screen; without one it is centred on the screen.
    ui::MessageButton Show(const ui::MessageRequest& request) override;
};

}  // namespace qtui

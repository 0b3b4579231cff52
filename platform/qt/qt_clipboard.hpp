// The desktop's clipboard as plain text.
#pragma once

#include "platform/ui/clipboard.hpp"

namespace qtui {

class QtClipboard final : public ui::Clipboard {
  public:
    void SetText(const std::string& text) override;
    std::string Text() override;
};

}  // namespace qtui

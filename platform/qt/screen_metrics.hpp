// The screen metrics of the primary screen, in the pixels the model places windows in.
#pragma once

#include "platform/os/screen_metrics.hpp"

namespace qtui {

class QtScreenMetrics : public os::ScreenMetrics {
  public:
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    // Our windows' menu bars are as high as the model's frame says.
    int MenuHeight() const override;
    os::ScreenArea AvailableArea() const override;
};

}  // namespace qtui

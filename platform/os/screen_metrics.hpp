// The screen's size and the menu bar height, from the display in the program, fixed in tests.
#pragma once

namespace os {

class ScreenMetrics {
  public:
    virtual ~ScreenMetrics() = default;
    virtual int ScreenWidth() const = 0;   // pixels of the primary screen
    virtual int ScreenHeight() const = 0;  // pixels of the primary screen
    virtual int MenuHeight() const = 0;    // one line of a window's menu bar
};

class FixedScreenMetrics final : public ScreenMetrics {
  public:
    FixedScreenMetrics(int width, int height, int menuHeight = 20)
        : width_(width), height_(height), menuHeight_(menuHeight) {}
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    int MenuHeight() const override { return menuHeight_; }

  private:
    int width_;
    int height_;
    int menuHeight_;
};

}  // namespace os

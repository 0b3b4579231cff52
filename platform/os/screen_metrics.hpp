// The screen's size, its free area and the menu bar height, from the display in the program, fixed
// in tests.
#pragma once

namespace os {

struct ScreenArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

class ScreenMetrics {
  public:
    virtual ~ScreenMetrics() = default;
    virtual int ScreenWidth() const = 0;   // pixels of the primary screen
    virtual int ScreenHeight() const = 0;  // pixels of the primary screen
    virtual int MenuHeight() const = 0;    // one line of a window's menu bar
    // The primary screen without the desktop's panels and docks.
    virtual ScreenArea AvailableArea() const = 0;
};

class FixedScreenMetrics final : public ScreenMetrics {
  public:
    FixedScreenMetrics(int width, int height, int menuHeight = 20)
        : width_(width),
          height_(height),
          menuHeight_(menuHeight),
          available_{0, 0, width, height} {}
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    int MenuHeight() const override { return menuHeight_; }
    ScreenArea AvailableArea() const override { return available_; }
    void SetAvailableArea(ScreenArea area) { available_ = area; }

  private:
    int width_;
    int height_;
    int menuHeight_;
    ScreenArea available_;
};

}  // namespace os

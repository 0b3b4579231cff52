// The one rule that puts a window of the program on the screen: pages, boxes, dialogs, help.
#pragma once

#include "platform/os/screen_metrics.hpp"

namespace os {

// A window's outer frame, title bar and borders included, in screen pixels.
struct WindowFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

// The frame cut to the free area where it is larger, then moved the least that brings it wholly
// inside: a frame that fits keeps its place. Without a screen to measure nothing changes.
WindowFrame PlaceOnScreen(WindowFrame frame, ScreenArea available);

}  // namespace os

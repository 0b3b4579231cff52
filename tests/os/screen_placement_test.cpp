// The rule that puts every kind of window on the screen, at 800 by 600: the pages, the About
// page, the message boxes, the help window and the file dialogs.
#include "platform/os/screen_placement.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace os {

// Lets gtest print a WindowFrame as "left,top width x height" in failure messages; gtest finds it
// by argument-dependent lookup because it is declared in namespace os.
void PrintTo(const WindowFrame& frame, std::ostream* out) {
    *out << frame.Left << "," << frame.Top << " " << frame.Width << " x " << frame.Height;
}

namespace {

// Each row expects the asked frame to be moved, not resized, until it lies inside the area. Only a
// frame larger than the area on one axis takes the area's size on that axis. An empty area leaves
// the frame as asked.
TEST(PlaceOnScreen, EveryKindOfWindowLiesWhollyOnTheScreen) {
    // On 800 by 600, a 506 by 574 page asked at 600,500 is pulled back to 800 - 506 = 294 and 600
    // - 574 = 26. The INT_MIN, INT_MAX row lands at 0 and 26.
    const ScreenArea small{0, 0, 800, 600};
    // The usable part starts 30 down and is 570 high. A box asked at top 10 is pushed down to 30,
    // and the 604-high help window is cut to 570.
    const ScreenArea panelAtTop{0, 30, 800, 570};
    const struct {
        const char* name;
        WindowFrame asked;
        ScreenArea available;
        WindowFrame placed;
    } rows[] = {
        {"the pages at their first place", {20, 20, 506, 574}, small, {20, 20, 506, 574}},
        {"the pages at a place kept from a larger screen",
         {600, 500, 506, 574},
         small,
         {294, 26, 506, 574}},
        {"the pages at a place from a damaged store",
         {INT_MIN, INT_MAX, 506, 574},
         small,
         {0, 26, 506, 574}},
        {"the About page at the pages' place", {20, 20, 506, 563}, small, {20, 20, 506, 563}},
        {"the save question at the graph page's Left + 30, Top + 90",
         {50, 110, 278, 85},
         small,
         {50, 110, 278, 85}},
        {"a box of a page dragged to the lower right",
         {630, 650, 278, 85},
         small,
         {522, 515, 278, 85}},
        {"a box of a page dragged beyond the left edge",
         {-270, 200, 278, 85},
         small,
         {0, 200, 278, 85}},
        {"a box of a page under a panel at the top",
         {50, 10, 278, 85},
         panelAtTop,
         {50, 30, 278, 85}},
        {"the help window, 560 by 600 in its frame", {0, 0, 564, 604}, small, {0, 0, 564, 600}},
        {"the help window left in the lower right",
         {500, 300, 564, 604},
         small,
         {236, 0, 564, 600}},
        {"the help window under a panel at the top",
         {0, 0, 564, 604},
         panelAtTop,
         {0, 30, 564, 570}},
        {"the open dialog centred", {92, 94, 617, 412}, small, {92, 94, 617, 412}},
        {"the save dialog widened for a long file name",
         {92, 94, 950, 412},
         small,
         {0, 94, 800, 412}},
        {"no screen to measure", {600, 500, 5000, 4000}, {0, 0, 0, 0}, {600, 500, 5000, 4000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PlaceOnScreen(row.asked, row.available), row.placed);
    }
}

}  // namespace
}  // namespace os

// What the frame needs to know of every page window: its names, caption, help and design values.
#pragma once

#include <array>
#include <string_view>

#include "planner/pages/frame/page_numbers.hpp"
#include "platform/ui/color.hpp"

namespace pages {

// The taxes and home status pages fill at the paint after their activation, the others at once.
enum class FillTime { Activation, Paint };

struct PageInfo {
    int Number;  // 1 to 17; 0 for the help and About pages
    std::string_view ObjectName;
    std::string_view ClassName;
    std::string_view DesignCaption;  // until the first fill
    std::string_view CaptionTitle;   // what the caption rule puts before the plan's name
    int HelpContext;                 // the form's own as designed, for the F1 key
    int HelpCommandContext;          // what "&Help Win32" asks the viewer for
    ui::Color Color;
    int Left;
    int Top;
    FillTime Fill = FillTime::Activation;
    // The Window menu's HTML help and home page items, as most pages name them.
    std::string_view HelpHtmName = "HelpHTM1";
    std::string_view HelpHtmCaption = "Help HT&M";
    std::string_view HomePageName = "ZandleGraphicsHomePage1";
};

// A window's row in the page table and its place among the Planner's windows, which is the order
// of creation: pages 1 to 17 in number order, then the help page and the About page. Each page
// class names its row once, as its WindowIndex.
constexpr int WindowOfPage(int page) { return page - FirstPageNumber; }
inline constexpr int HelpWindowIndex = WindowOfPage(LastPageNumber) + 1;
inline constexpr int AboutWindowIndex = HelpWindowIndex + 1;
inline constexpr int WindowCount = AboutWindowIndex + 1;

extern const std::array<PageInfo, WindowCount> PageTable;

// The entry of page 1 to 17.
const PageInfo& InfoOfPage(int page);

// Every page 1 to 17 names this help file, without a folder.
inline constexpr std::string_view PageHelpFile = "ledra.hlp";

}  // namespace pages

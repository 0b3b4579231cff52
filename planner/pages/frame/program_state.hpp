// The values that steer navigation, page placement and page sizes for one run of the program.
#pragma once

#include <array>
#include <string>

#include "planner/pages/frame/page_numbers.hpp"

namespace pages {

// The size the graph and plan pages start with, and their smallest size.
inline constexpr int DefaultPageHeight = 574;
inline constexpr int DefaultPageWidth = 506;
// The widest plan page.
inline constexpr int PlanPageMaxWidth = 1340;

// Below this screen height the data, help and About pages are held at the small-screen size.
inline constexpr int SmallScreenLimit = 560;
// Below this screen height the screen height replaces the small-screen and minimum heights.
inline constexpr int TinyScreenLimit = 550;

// The dollars both result pages show the forecast in; the two Dollars items show and switch it.
enum class DollarMode { InflationAdjusted, CurrentYear };

struct ProgramState {
    int PreviousPage = GraphPageNumber;
    bool PageReturning = false;
    bool ShuttingDown = false;
    bool AgesDefaulted = false;
    bool ReviseAges = false;
    bool TaxPageStale = true;
    bool HomeStatusPageStale = true;

    int PageTop = 20;
    int PageLeft = 20;
    // The folder of the program file with its trailing "/", set at start-up.
    std::string ProgramFolder = "C:\\";
    // The folder of the file the plan was read from or last written to, with its trailing "/";
    // the program's folder for a plan no file holds yet. With PlanFileName it names that file.
    std::string PlanFolder = ProgramFolder;

    int PlanHeight = DefaultPageHeight;
    int PlanWidth = DefaultPageWidth;
    int GraphHeight = DefaultPageHeight;
    int GraphWidth = DefaultPageWidth;
    int PlanMaxHeight = 5000;
    int MinPageHeight = DefaultPageHeight;
    int MinPageWidth = DefaultPageWidth;
    int PlanMaxWidth = PlanPageMaxWidth;
    int SmallScreenHeight = 400;
    int SmallScreenWidth = 536;

    bool GraphSizingEnabled = false;
    bool GraphFirstResize = false;
    bool GraphFontInstalled = false;
    bool OpenedFromCommandLine = false;
    // While the plan a start was asked for is not open, the settings keep the plan they
    // remember; opening, saving or making another plan ends it.
    bool KeepRememberedPlan = false;
    std::array<std::string, 8> SeriesNames;
    // For the run only: neither the plan file nor the settings keep it.
    DollarMode Dollars = DollarMode::InflationAdjusted;
};

}  // namespace pages

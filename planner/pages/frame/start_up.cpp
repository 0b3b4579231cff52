// The program's start: the graph page's creation reads the settings and loads the first plan.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "planner/pages/frame/page.hpp"
#include "planner/pages/frame/planner.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/os/files.hpp"
#include "platform/os/registry.hpp"
#include "platform/os/screen_metrics.hpp"
#include "platform/os/windows_directory.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/form.hpp"

namespace pages {

namespace {

constexpr int GraphHelpContext = 400;
constexpr int FirstStartPosition = 20;

// The path with the extension of its file name replaced (or added).
std::string ChangeFileExt(const std::string& path, const std::string& extension) {
    const std::string folder = os::FolderPart(path);
    std::string name = os::NamePart(path);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return folder + name + extension;
}

// A file association passes a path with blanks unquoted, so the words are joined again.
std::string CommandLinePlan(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) return {};
    std::string path = arguments.front();
    for (std::size_t i = 1; i < arguments.size(); ++i) path += " " + arguments[i];
    return path;
}

}  // namespace

void Planner::StartUp() {
    Page& graph = PageWindow(GraphPageNumber);
    State.GraphSizingEnabled = false;
    App().SetHelpFile(ChangeFileExt(ProgramFile(), ".hlp"));
    State.SeriesNames = {"Net Worth", "Investments", "Property Net", "Other Debt",
                         "Expenses",  "Income",      "Taxes",        "Distribution"};
    std::string planPath = CommandLinePlan(Arguments());
    State.OpenedFromCommandLine = !planPath.empty();
    graph.SetTop(FirstStartPosition);
    graph.SetLeft(FirstStartPosition);
    State.ProgramFolder = os::FolderPart(ProgramFile());
    ReadSettings(planPath);
    // A plan path that names no file loads nothing: the built-in initial plan stays.
    plan::LoadPlan(Plan, Working, HomeEditSlots, planPath);
    State.GraphFontInstalled = os::FileExists(os::WindowsDirectory() + "/fonts/abaexbc.ttf");
    graph.SetHelpContext(GraphHelpContext);
    ApplyScreenLimits();
    BringWindowsOnScreen();
    State.GraphSizingEnabled = true;
    State.GraphFirstResize = true;
    // The graph page's sizing gives it GraphWidth on this first change of size.
    graph.SetHeight(State.GraphHeight);
}

void Planner::ReadSettings(std::string& planPath) {
    Page& graph = PageWindow(GraphPageNumber);
    os::Registry registry;
    registry.SetRootKey(os::HKEY_LOCAL_MACHINE);
    // The first start's key comes with all its values in one replacement of the store, so a
    // start cut short leaves the whole first-start state or no key, never a part of it.
    registry.BeginBatch();
    registry.OpenKey(SettingsKey, true);
    if (registry.ValueExists("myTop")) {
        graph.SetTop(registry.ReadInteger("myTop"));
        graph.SetLeft(registry.ReadInteger("myLeft"));
        State.PlanHeight = registry.ReadInteger("myHeight");
        State.PlanWidth = registry.ReadInteger("myWidth");
        State.GraphHeight = registry.ReadInteger("myHeightg");
        State.GraphWidth = registry.ReadInteger("myWidthg");
        if (!State.OpenedFromCommandLine) planPath = registry.ReadString("PathFileName");
    } else {
        registry.WriteInteger("myTop", graph.Top());
        registry.WriteInteger("myLeft", graph.Left());
        registry.WriteInteger("myHeight", DefaultPageHeight);
        registry.WriteInteger("myWidth", DefaultPageWidth);
        registry.WriteInteger("myHeightg", DefaultPageHeight);
        registry.WriteInteger("myWidthg", DefaultPageWidth);
        // The sample plan that the installer puts beside the program.
        if (!State.OpenedFromCommandLine) planPath = State.ProgramFolder + "Double.plan";
    }
    registry.CommitBatch();
}

void Planner::ApplyScreenLimits() {
    const int h = Screen().ScreenHeight();
    State.PlanMaxHeight = h;
    if (h < TinyScreenLimit) {
        State.MinPageHeight = h;
        State.SmallScreenHeight = h;
    }
    if (State.PlanHeight > h) State.PlanHeight = h;
    if (State.GraphHeight > h) State.GraphHeight = h;
    State.PlanMaxWidth = PlanPageMaxWidth;
    if (State.PlanWidth > PlanPageMaxWidth) State.PlanWidth = PlanPageMaxWidth;
}

// Stored sizes and positions may come from another monitor layout: a window larger than the
// screen's free area gets its size, and one whose title bar would not lie wholly on it goes to
// the first start's place. What fits stays exactly as stored.
void Planner::BringWindowsOnScreen() {
    const os::ScreenArea area = Screen().AvailableArea();
    if (area.Width <= 0 || area.Height <= 0) return;  // no screen to measure
    for (int* width : {&State.GraphWidth, &State.PlanWidth}) *width = std::min(*width, area.Width);
    for (int* height : {&State.GraphHeight, &State.PlanHeight})
        *height = std::min(*height, area.Height);
    Page& graph = PageWindow(GraphPageNumber);
    // 64 bits: a damaged store may hold any position.
    const std::int64_t left = graph.Left();
    const std::int64_t top = graph.Top();
    const std::int64_t widest = std::max(State.GraphWidth, State.PlanWidth);
    const std::int64_t titleBar =
        ui::FrameMetrics::SizeableBorder + ui::FrameMetrics::CaptionHeight;
    const bool titleBarOnScreen =
        left >= area.Left && left + widest <= std::int64_t{area.Left} + area.Width &&
        top >= area.Top && top + titleBar <= std::int64_t{area.Top} + area.Height;
    if (titleBarOnScreen) return;
    graph.SetTop(FirstStartPosition);
    graph.SetLeft(FirstStartPosition);
}

}  // namespace pages

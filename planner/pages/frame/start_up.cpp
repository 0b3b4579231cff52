// The program's start: the graph page's creation reads the settings and loads the first plan.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/settings_access.hpp"
#include "planner/pages/frame/page.hpp"
#include "planner/pages/frame/planner.hpp"
#include "platform/os/files.hpp"
#include "platform/os/screen_metrics.hpp"
#include "platform/os/screen_placement.hpp"
#include "platform/os/windows_directory.hpp"
#include "platform/ui/application.hpp"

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
    State.PlanFolder = State.ProgramFolder;
    // The command line's plan or the one the settings remember is asked for; the sample plan of
    // a start that remembers none is only offered, and its absence says nothing.
    const bool asked = ReadSettings(planPath) || State.OpenedFromCommandLine;
    // Until a plan of the user's is open the settings keep the one they remember, so that an
    // unmounted drive costs a message, not the remembered plan.
    State.KeepRememberedPlan = asked;
    // A plan path that names no file loads nothing: the built-in initial plan stays.
    if (!OpenPlanFile(planPath) && asked) ReportUnopenedPlan(planPath);
    State.GraphFontInstalled = os::FileExists(os::WindowsDirectory() + "/fonts/abaexbc.ttf");
    graph.SetHelpContext(GraphHelpContext);
    ApplyScreenLimits();
    FitStoredSizesToScreen();
    State.GraphSizingEnabled = true;
    State.GraphFirstResize = true;
    // The graph page's sizing gives it GraphWidth on this first change of size.
    graph.SetHeight(State.GraphHeight);
}

bool Planner::ReadSettings(std::string& planPath) {
    Page& graph = PageWindow(GraphPageNumber);
    // The first start's key comes with all its values in one replacement of the store, so a
    // start cut short leaves the whole first-start state or no key, never a part of it.
    os::Registry registry = kestrova::OpenSettings({.CreateKey = true, .Batch = true});
    bool remembered = false;
    if (registry.ValueExists(kestrova::TopValue)) {
        graph.SetTop(registry.ReadInteger(kestrova::TopValue));
        graph.SetLeft(registry.ReadInteger(kestrova::LeftValue));
        State.PlanHeight = registry.ReadInteger(kestrova::PlanHeightValue);
        State.PlanWidth = registry.ReadInteger(kestrova::PlanWidthValue);
        State.GraphHeight = registry.ReadInteger(kestrova::GraphHeightValue);
        State.GraphWidth = registry.ReadInteger(kestrova::GraphWidthValue);
        // A first start that ended without writing the settings remembers no plan yet: this
        // start opens the sample plan, as the first one did.
        if (!State.OpenedFromCommandLine) {
            remembered = registry.ValueExists(kestrova::PlanPathValue);
            planPath = remembered ? registry.ReadString(kestrova::PlanPathValue) : SamplePlan();
        }
    } else {
        registry.WriteInteger(kestrova::TopValue, graph.Top());
        registry.WriteInteger(kestrova::LeftValue, graph.Left());
        registry.WriteInteger(kestrova::PlanHeightValue, DefaultPageHeight);
        registry.WriteInteger(kestrova::PlanWidthValue, DefaultPageWidth);
        registry.WriteInteger(kestrova::GraphHeightValue, DefaultPageHeight);
        registry.WriteInteger(kestrova::GraphWidthValue, DefaultPageWidth);
        if (!State.OpenedFromCommandLine) planPath = SamplePlan();
    }
    registry.CommitBatch();
    return remembered && !planPath.empty();
}

void Planner::ReportUnopenedPlan(const std::string& path) {
    PageWindow(GraphPageNumber)
        .Message(ui::MessageKind::Error,
                 "The plan file " + path + " cannot be opened: " + os::NoFileReason(path) + ".");
}

// The sample plan that the installer puts beside the program.
std::string Planner::SamplePlan() const { return State.ProgramFolder + "Double.plan"; }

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

// Stored sizes may come from another monitor layout: a page larger than the screen's free area
// gets its size. What fits stays exactly as stored.
void Planner::FitStoredSizesToScreen() {
    const os::ScreenArea area = Screen().AvailableArea();
    for (auto [width, height] : {std::pair{&State.GraphWidth, &State.GraphHeight},
                                 std::pair{&State.PlanWidth, &State.PlanHeight}}) {
        const os::WindowFrame fitted =
            os::PlaceOnScreen({area.Left, area.Top, *width, *height}, area);
        *width = fitted.Width;
        *height = fitted.Height;
    }
}

// Every page is shown at the place the graph page starts at, so that place must hold the
// largest of them, frame and title bar included: the place moves the least that brings every
// page inside the screen's free area. Where one cannot fit, its title bar stays on the screen.
void Planner::KeepPagesOnScreen() {
    int widest = 0;
    int tallest = 0;
    for (const Page* window : windows_) {
        widest = std::max(widest, window->Width());
        tallest = std::max(tallest, window->Height());
    }
    Page& graph = PageWindow(GraphPageNumber);
    const os::WindowFrame placed =
        os::PlaceOnScreen({graph.Left(), graph.Top(), widest, tallest}, Screen().AvailableArea());
    graph.SetBounds(placed.Left, placed.Top, graph.Width(), graph.Height());
}

}  // namespace pages

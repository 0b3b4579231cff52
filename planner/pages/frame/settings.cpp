// Writing the settings, and the end of the program.
#include "common/settings_access.hpp"
#include "planner/pages/frame/page.hpp"
#include "planner/pages/frame/planner.hpp"
#include "platform/ui/application.hpp"

namespace pages {

void Planner::SaveSettings(int Top, int Left) {
    // A key the uninstaller removed is not made again: the first write then fails. One
    // replacement of the store: a program killed meanwhile leaves the old set or the new.
    os::Registry registry = kestrova::OpenSettings({.CreateKey = false, .Batch = true});
    registry.WriteInteger(kestrova::TopValue, Top);
    registry.WriteInteger(kestrova::LeftValue, Left);
    // A maximized page's size is the screen's; the page comes back at the size it returns to.
    registry.WriteInteger(kestrova::PlanWidthValue, PageWindow(PlanPageNumber).NormalWidth());
    registry.WriteInteger(kestrova::PlanHeightValue, PageWindow(PlanPageNumber).NormalHeight());
    registry.WriteInteger(kestrova::GraphWidthValue, PageWindow(GraphPageNumber).NormalWidth());
    registry.WriteInteger(kestrova::GraphHeightValue, PageWindow(GraphPageNumber).NormalHeight());
    // The file of the plan in hand, wherever it is; a plan beside the program is remembered
    // as it always was, the program's folder and its name.
    if (!State.KeepRememberedPlan) registry.WriteString(kestrova::PlanPathValue, PlanPath());
    registry.CommitBatch();
}

void Planner::PrepareShutdown(int Top, int Left) {
    State.ShuttingDown = true;
    try {
        SaveSettings(Top, Left);
    } catch (const std::exception& error) {
        // Settings that cannot be written must not keep the user from leaving.
        App().HandleException(error);
    }
}

void Planner::ExitProgram(int Top, int Left) {
    PrepareShutdown(Top, Left);
    App().Terminate();
}

void Planner::EndWithoutQuestion() {
    if (App().Terminated()) return;
    // A first end still showing the box of a failed write: the desktop will not wait for it.
    if (State.ShuttingDown) {
        App().Terminate();
        return;
    }
    const Page* shown = &PageWindow(GraphPageNumber);
    for (const Page* window : windows_) {
        if (window->Visible()) shown = window;
    }
    ExitProgram(shown->Top(), shown->Left());
}

}  // namespace pages

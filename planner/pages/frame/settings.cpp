// Writing the settings, and the end of the program.
#include "planner/pages/frame/page.hpp"
#include "planner/pages/frame/planner.hpp"
#include "platform/os/registry.hpp"
#include "platform/ui/application.hpp"

namespace pages {

void Planner::SaveSettings(int Top, int Left) {
    os::Registry registry;
    registry.SetRootKey(os::HKEY_LOCAL_MACHINE);
    // A key the uninstaller removed is not made again: the first write then fails.
    registry.OpenKey(SettingsKey, false);
    // One replacement of the store: a program killed meanwhile leaves the old set or the new.
    registry.BeginBatch();
    registry.WriteInteger("myTop", Top);
    registry.WriteInteger("myLeft", Left);
    // A maximized page's size is the screen's; the page comes back at the size it returns to.
    registry.WriteInteger("myWidth", PageWindow(PlanPageNumber).NormalWidth());
    registry.WriteInteger("myHeight", PageWindow(PlanPageNumber).NormalHeight());
    registry.WriteInteger("myWidthg", PageWindow(GraphPageNumber).NormalWidth());
    registry.WriteInteger("myHeightg", PageWindow(GraphPageNumber).NormalHeight());
    // The file of the plan in hand, wherever it is; a plan beside the program is remembered
    // as it always was, the program's folder and its name.
    registry.WriteString("PathFileName", PlanPath());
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

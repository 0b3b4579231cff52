// The graph page's frame: creation, sizing, refresh and closing.
#include "planner/pages/graph_page.hpp"

#include "planner/pages/planner.hpp"
#include "platform/os/screen_metrics.hpp"

namespace pages {

namespace {

constexpr int DesignWidth = 508;
constexpr int DesignHeight = 572;

}  // namespace

Tf1graph::Tf1graph(const ui::FormInit& init, Planner& planner)
    : Page(init, planner, InfoOfPage(GraphPageNumber)) {
    SetBounds(Left(), Top(), DesignWidth, DesignHeight);
    AddWindowMenu();
    OnCanResize = [this](int& width, int& height, bool& resize) {
        FormCanResize(width, height, resize);
    };
}

void Tf1graph::FormCreate() { Owner().StartUp(); }

// Nothing to ask until the page has its plan-file commands.
bool Tf1graph::SaveFirst() { return true; }

void Tf1graph::RefreshGraphPage() { ApplyCaption(); }

void Tf1graph::FormCanResize(int& newWidth, int& newHeight, bool& resize) {
    (void)resize;  // every change is allowed, with the size adjusted
    ProgramState& state = Owner().State;
    if (!state.GraphSizingEnabled) return;
    if (state.GraphFirstResize) {
        newWidth = state.GraphWidth;
        state.GraphFirstResize = false;
    }
    if (newWidth < state.MinPageWidth) newWidth = state.MinPageWidth;
    if (newHeight < state.MinPageHeight) newHeight = state.MinPageHeight;
    if (SmallScreen()) newHeight = state.SmallScreenHeight;
    state.GraphHeight = newHeight;
    state.GraphWidth = newWidth;
}

void Tf1graph::FormCloseQuery(bool& canClose) { canClose = SaveFirst(); }

void Tf1graph::FormClose() { Owner().PrepareShutdown(Top(), Left()); }

}  // namespace pages

// The plan table page's frame: its size at creation.
#include "planner/pages/plan_page.hpp"

#include "planner/pages/planner.hpp"

namespace pages {

namespace {

constexpr int DesignWidth = 508;
constexpr int DesignHeight = 576;

}  // namespace

Tf2plan::Tf2plan(const ui::FormInit& init, Planner& planner)
    : Page(init, planner, InfoOfPage(PlanPageNumber)) {
    SetBounds(Left(), Top(), DesignWidth, DesignHeight);
    AddWindowMenu();
}

void Tf2plan::FormCreate() {
    ProgramState& state = Owner().State;
    // One table row of 20 pixels for each year until person 1 is 90.
    state.PlanMaxHeight = 20 * (90 - Owner().Plan.Age1) + 130;
    int width = state.PlanWidth;
    int height = state.PlanHeight;
    // Here the minimum wins when the two limits cross.
    if (width < state.MinPageWidth) {
        width = state.MinPageWidth;
    } else if (width > state.PlanMaxWidth) {
        width = state.PlanMaxWidth;
    }
    if (height < state.MinPageHeight) {
        height = state.MinPageHeight;
    } else if (height > state.PlanMaxHeight) {
        height = state.PlanMaxHeight;
    }
    SetBounds(Left(), Top(), width, height);
}

}  // namespace pages

// The Planner's page windows, their placement and the moves between them.
#include "planner/pages/frame/planner.hpp"

#include <stdexcept>

#include "planner/engine/driver.hpp"
#include "planner/pages/pages.hpp"
#include "platform/ui/application.hpp"

namespace pages {

namespace {

// The page's constructor enters it into the Planner's windows.
template <class T>
void Create(Planner& planner, int index) {
    planner.App().CreateForm<T>(std::string(PageTable[index].ObjectName), planner);
}

}  // namespace

Planner::Planner(PlannerServices services)
    : Plan(plan::InitialPlan()), services_(std::move(services)) {
    if (!App().Forms().empty())
        throw std::logic_error("the Planner needs an application of its own");
    // The graph page comes first: it is the main window, and its creation settles the plan and
    // the page sizes that the other pages' creation uses.
    Create<Tf1graph>(*this, 0);
    Create<Tf2plan>(*this, 1);
    Create<Tf3person>(*this, 2);
    Create<Tf4expense>(*this, 3);
    Create<Tf5income>(*this, 4);
    Create<Tf6assets>(*this, 5);
    Create<Tf7tax>(*this, 6);
    Create<Tf8assum>(*this, 7);
    Create<Tf9home>(*this, 8);
    Create<Tf10auto>(*this, 9);
    Create<Tf11med>(*this, 10);
    Create<Tf12com>(*this, 11);
    Create<Tf13tain>(*this, 12);
    Create<Tf14food>(*this, 13);
    Create<Tf15edu>(*this, 14);
    Create<Tf16other>(*this, 15);
    Create<Tf17assets>(*this, 16);
    Create<Tf18help>(*this, HelpWindowIndex);
    Create<Tf20about>(*this, AboutWindowIndex);
    KeepPagesOnScreen();
}

Page& Planner::PageWindow(int page) const { return *windows_.at(InfoOfPage(page).Number - 1); }

Tf1graph& Planner::f1graph() const { return static_cast<Tf1graph&>(*windows_[0]); }
Tf2plan& Planner::f2plan() const { return static_cast<Tf2plan&>(*windows_[1]); }
Tf3person& Planner::f3person() const { return static_cast<Tf3person&>(*windows_[2]); }
Tf4expense& Planner::f4expense() const { return static_cast<Tf4expense&>(*windows_[3]); }
Tf5income& Planner::f5income() const { return static_cast<Tf5income&>(*windows_[4]); }
Tf6assets& Planner::f6assets() const { return static_cast<Tf6assets&>(*windows_[5]); }
Tf7tax& Planner::f7tax() const { return static_cast<Tf7tax&>(*windows_[6]); }
Tf8assum& Planner::f8assum() const { return static_cast<Tf8assum&>(*windows_[7]); }
Tf9home& Planner::f9home() const { return static_cast<Tf9home&>(*windows_[8]); }
Tf10auto& Planner::f10auto() const { return static_cast<Tf10auto&>(*windows_[9]); }
Tf11med& Planner::f11med() const { return static_cast<Tf11med&>(*windows_[10]); }
Tf12com& Planner::f12com() const { return static_cast<Tf12com&>(*windows_[11]); }
Tf13tain& Planner::f13tain() const { return static_cast<Tf13tain&>(*windows_[12]); }
Tf14food& Planner::f14food() const { return static_cast<Tf14food&>(*windows_[13]); }
Tf15edu& Planner::f15edu() const { return static_cast<Tf15edu&>(*windows_[14]); }
Tf16other& Planner::f16other() const { return static_cast<Tf16other&>(*windows_[15]); }
Tf17assets& Planner::f17assets() const { return static_cast<Tf17assets&>(*windows_[16]); }
Tf18help& Planner::f18help() const { return static_cast<Tf18help&>(*windows_[HelpWindowIndex]); }
Tf20about& Planner::f20about() const {
    return static_cast<Tf20about&>(*windows_[AboutWindowIndex]);
}

void Planner::Enter(Page& window) {
    windows_.at(static_cast<std::size_t>(&window.Info() - PageTable.data())) = &window;
}

void Planner::ShowPage(int page) {
    State.PageReturning = true;
    if (IsPageNumber(page)) PageWindow(page).Show();
}

void Planner::PlacePages() {
    if (State.ShuttingDown) return;
    for (Page* window : windows_) {
        window->SetBounds(State.PageLeft, State.PageTop, window->Width(), window->Height());
    }
}

engine::SummaryViews Planner::Views() const { return {f4expense(), f7tax()}; }

void Planner::Recalculate() {
    engine::EngineContext context{Plan, Forecast, Working, Views()};
    engine::Recalculate(context);
}

}  // namespace pages

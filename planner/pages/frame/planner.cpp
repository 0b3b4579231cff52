// The Planner's page windows, their placement, the moves between them and the question before
// the session ends.
#include "planner/pages/frame/planner.hpp"

#include <stdexcept>

#include "planner/engine/driver.hpp"
#include "planner/pages/pages.hpp"
#include "platform/ui/application.hpp"

namespace pages {

namespace {

// The nineteen window classes in the order of creation, which is the page table's.
template <class... Window>
struct WindowList {};
using PageWindows = WindowList<Tf1graph, Tf2plan, Tf3person, Tf4expense, Tf5income, Tf6assets,
                               Tf7tax, Tf8assum, Tf9home, Tf10auto, Tf11med, Tf12com, Tf13tain,
                               Tf14food, Tf15edu, Tf16other, Tf17assets, Tf18help, Tf20about>;

// Checked at compile time. The && fold compares each class's WindowIndex with its place in the
// list, as index++ runs left to right, and the list's length must equal WindowCount (19). For
// example, Tf18help must carry 17 (HelpWindowIndex). A class out of order, or one dropped, stops
// the build.
template <class... Window>
constexpr bool InWindowOrder(WindowList<Window...>) {
    int index = 0;
    return sizeof...(Window) == WindowCount && ((Window::WindowIndex == index++) && ...);
}
static_assert(InWindowOrder(PageWindows{}), "each class at the row its WindowIndex names");

// Each page's constructor enters it into the Planner's windows.
template <class... Window>
void CreateWindows(Planner& planner, WindowList<Window...>) {
    (planner.App().CreateForm<Window>(std::string(PageTable[Window::WindowIndex].ObjectName),
                                      planner),
     ...);
}

}  // namespace

// Plan is built from InitialPlan before any window exists, since members start in declaration
// order and services_ comes before windows_.
Planner::Planner(PlannerServices services)
    : Plan(plan::InitialPlan()), services_(std::move(services)) {
    // App() already reads the moved-in services_. An empty application makes the graph page,
    // created first, its main form.
    if (!App().Forms().empty())
        throw std::logic_error("the Planner needs an application of its own");
    // The graph page comes first: it is the main window, and its creation settles the plan and
    // the page sizes that the other pages' creation uses.
    CreateWindows(*this, PageWindows{});
    // This runs only after all nineteen windows exist, because it needs every page's size.
    KeepPagesOnScreen();
}

// InfoOfPage throws out_of_range for numbers outside 1 to 17. For example, page 4 gives row 3, the
// expense summary. The pointer is null until that page's constructor has called Enter.
Page& Planner::PageWindow(int page) const {
    return *windows_.at(WindowOfPage(InfoOfPage(page).Number));
}

// The static_cast is unchecked. It is correct only because the static_assert ties each class to
// its WindowIndex and Enter stores each window at its table row.
template <class T>
T& Planner::Window() const {
    return static_cast<T&>(*windows_[T::WindowIndex]);
}

Tf1graph& Planner::f1graph() const { return Window<Tf1graph>(); }
Tf2plan& Planner::f2plan() const { return Window<Tf2plan>(); }
Tf3person& Planner::f3person() const { return Window<Tf3person>(); }
Tf4expense& Planner::f4expense() const { return Window<Tf4expense>(); }
Tf5income& Planner::f5income() const { return Window<Tf5income>(); }
Tf6assets& Planner::f6assets() const { return Window<Tf6assets>(); }
Tf7tax& Planner::f7tax() const { return Window<Tf7tax>(); }
Tf8assum& Planner::f8assum() const { return Window<Tf8assum>(); }
Tf9home& Planner::f9home() const { return Window<Tf9home>(); }
Tf10auto& Planner::f10auto() const { return Window<Tf10auto>(); }
Tf11med& Planner::f11med() const { return Window<Tf11med>(); }
Tf12com& Planner::f12com() const { return Window<Tf12com>(); }
Tf13tain& Planner::f13tain() const { return Window<Tf13tain>(); }
Tf14food& Planner::f14food() const { return Window<Tf14food>(); }
Tf15edu& Planner::f15edu() const { return Window<Tf15edu>(); }
Tf16other& Planner::f16other() const { return Window<Tf16other>(); }
Tf17assets& Planner::f17assets() const { return Window<Tf17assets>(); }
Tf18help& Planner::f18help() const { return Window<Tf18help>(); }
Tf20about& Planner::f20about() const { return Window<Tf20about>(); }

// The row is worked out from addresses, so Info() must refer into PageTable itself; the About
// window, for example, lands at 18. at() throws for a row past the end.
void Planner::Enter(Page& window) {
    windows_.at(static_cast<std::size_t>(&window.Info() - PageTable.data())) = &window;
}

// PageReturning is set before Show, so the activation that Show causes sees the flag.
void Planner::ShowPage(int page) {
    State.PageReturning = true;
    if (IsPageNumber(page)) PageWindow(page).Show();
}

// Only the position changes; each window keeps its own width and height. Every entry is
// dereferenced, so all windows must already be entered.
void Planner::PlacePages() {
    if (State.ShuttingDown) return;
    for (Page* window : windows_) {
        window->SetBounds(State.PageLeft, State.PageTop, window->Width(), window->Height());
    }
}

// goOn starts false and only SaveFirst's result sets it. A guarded run that never reaches that
// assignment therefore answers false, which means cancel.
bool Planner::AskBeforeTheSessionEnds() {
    bool goOn = false;
    App().RunGuarded([&] { goOn = f1graph().SaveFirst(); });
    return goOn;
}

// The expense summary page and the taxes page, in that order.
engine::SummaryViews Planner::Views() const { return {f4expense(), f7tax()}; }

// The context is built fresh on each call from the Planner's current plan, forecast, working
// values and summary pages.
void Planner::Recalculate() {
    engine::EngineContext context{Plan, Forecast, Working, Views()};
    engine::Recalculate(context);
}

}  // namespace pages

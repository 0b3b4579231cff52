// The Planner: the plan, its forecast, the program state, the page windows and the services.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "planner/engine/summary_view.hpp"
#include "planner/pages/frame/page_table.hpp"
#include "planner/pages/frame/program_state.hpp"
#include "planner/plan/default_plan.hpp"
#include "planner/plan/plan.hpp"

namespace gfx {
class BitmapFactory;
class Printer;
}  // namespace gfx

namespace os {
class HelpViewer;
class ScreenMetrics;
class Shell;
}  // namespace os

namespace ui {
class Application;
class Clipboard;
}  // namespace ui

namespace pages {

class Page;
class Tf1graph;
class Tf2plan;
class Tf3person;
class Tf4expense;
class Tf5income;
class Tf6assets;
class Tf7tax;
class Tf8assum;
class Tf9home;
class Tf10auto;
class Tf11med;
class Tf12com;
class Tf13tain;
class Tf14food;
class Tf15edu;
class Tf16other;
class Tf17assets;
class Tf18help;
class Tf20about;

struct PlannerServices {
    ui::Application& App;  // must hold no forms yet: the graph page becomes its main form
    os::ScreenMetrics& Screen;
    os::HelpViewer& Help;
    os::Shell& Shell;
    gfx::BitmapFactory& Bitmaps;         // the graph's off-screen pictures
    gfx::Printer& Printer;               // the one the print dialog set up
    ui::Clipboard& Clipboard;            // where the plan table's cells are copied
    std::string ProgramFile;             // the program file's own path
    std::vector<std::string> Arguments;  // the command line without the program's name
};

class Planner {
  public:
    // Creates the nineteen page windows in their fixed order; the graph page's creation is the
    // start-up (settings, first plan, page sizes). Show the graph page to start the program.
    explicit Planner(PlannerServices services);
    Planner(const Planner&) = delete;
    Planner& operator=(const Planner&) = delete;

    plan::Plan Plan;
    plan::Forecast Forecast;
    plan::EngineWorking Working;
    plan::HomeEditSlots HomeEditSlots = plan::StartingHomeEditSlots();
    ProgramState State;

    ui::Application& App() const { return services_.App; }
    os::ScreenMetrics& Screen() const { return services_.Screen; }
    os::HelpViewer& Help() const { return services_.Help; }
    os::Shell& Shell() const { return services_.Shell; }
    gfx::BitmapFactory& Bitmaps() const { return services_.Bitmaps; }
    gfx::Printer& Printer() const { return services_.Printer; }
    ui::Clipboard& Clipboard() const { return services_.Clipboard; }
    const std::string& ProgramFile() const { return services_.ProgramFile; }
    const std::vector<std::string>& Arguments() const { return services_.Arguments; }

    // Page 1 to 17.
    Page& PageWindow(int page) const;
    // All nineteen windows in the order of creation.
    const std::array<Page*, WindowCount>& Windows() const { return windows_; }
    Tf1graph& f1graph() const;
    Tf2plan& f2plan() const;
    Tf3person& f3person() const;
    Tf4expense& f4expense() const;
    Tf5income& f5income() const;
    Tf6assets& f6assets() const;
    Tf7tax& f7tax() const;
    Tf8assum& f8assum() const;
    Tf9home& f9home() const;
    Tf10auto& f10auto() const;
    Tf11med& f11med() const;
    Tf12com& f12com() const;
    Tf13tain& f13tain() const;
    Tf14food& f14food() const;
    Tf15edu& f15edu() const;
    Tf16other& f16other() const;
    Tf17assets& f17assets() const;
    Tf18help& f18help() const;
    Tf20about& f20about() const;

    // Shows page 1 to 17 as a return, so that its activation keeps what it shows; any other
    // number shows nothing.
    void ShowPage(int page);
    // Moves every window to PageTop, PageLeft, unless the program is shutting down.
    void PlacePages();

    // The file of the plan in hand, by its full path: the one the plan was read from or last
    // written to, or the program's folder and the plan's name for a plan no file holds yet.
    // Yes to the save question writes into it, the settings remember it, and the plan's open
    // and save dialogs start in its folder.
    std::string PlanPath() const;
    // Reads the file into the plan, which is then that file. False when there is no such file
    // (nothing changes); a file that cannot be read raises its error and changes nothing.
    bool OpenPlanFile(const std::string& path);
    // The plan keeps its values and becomes the file at path (a chosen file that does not exist
    // yet); a relative path is taken in the current folder.
    void NamePlanFile(const std::string& path);
    // Writes the plan into the file, which the plan is then; raises the file's error.
    void SavePlanFile(const std::string& path);
    // The default plan, which no file holds yet.
    void NewPlan();

    // The graph page's creation: help file, series names, command line, settings, first plan,
    // screen limits, graph page size.
    void StartUp();
    // Writes the window position and sizes and the last plan into the settings key, which it does
    // not create. Raises the store's error when the key is gone.
    void SaveSettings(int Top, int Left);
    // The end of the program after the save question: no more page moves, the settings written.
    // A failed write is shown and does not keep the user in the program.
    void PrepareShutdown(int Top, int Left);
    // PrepareShutdown, then the application ends.
    void ExitProgram(int Top, int Left);
    // Where the desktop's session manager lets the program ask before the session ends: the
    // save question, as at Exit. False when the user cancels (or a Yes could not save), so
    // that the session manager is asked to cancel the logout.
    bool AskBeforeTheSessionEnds();
    // The end the desktop asks for (a termination signal, the end of the session): as Exit
    // after its question, without asking, since no one may be there to answer. The settings
    // are written with the shown page's place and the plan file is not touched. A second
    // call while the first still shows a box ends the program at once.
    void EndWithoutQuestion();

    // The pages the forecast's summary refresh shows on and reads back from.
    engine::SummaryViews Views() const;
    void Recalculate();

  private:
    friend class Page;
    // The window of page class T, at the row its WindowIndex names.
    template <class T>
    T& Window() const;
    // Called by every page's constructor, so the graph page's creation already finds itself.
    void Enter(Page& window);
    // Reads the window's place and sizes, and the plan to open into planPath; true when that is
    // the plan the settings remember.
    bool ReadSettings(std::string& planPath);
    // The box of a plan the start was asked to open and finds no file of: the file and why.
    void ReportUnopenedPlan(const std::string& path);
    std::string SamplePlan() const;
    void ApplyScreenLimits();
    void FitStoredSizesToScreen();
    // Once every page has its size.
    void KeepPagesOnScreen();

    PlannerServices services_;
    std::array<Page*, WindowCount> windows_{};
};

}  // namespace pages

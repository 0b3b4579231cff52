// The plan table page for the youngest person 1 (Age1 15: 76 years by 18 columns) in its real
// Qt window: the refresh with every money cell changed, with and without the repaint it causes,
// at the first-run size and at the largest; and Copy All through the desktop's clipboard.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/results/graph_page.hpp"
#include "planner/pages/results/plan_page.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/screen_metrics.hpp"
#include "platform/os/shell.hpp"
#include "platform/qt/backend.hpp"
#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/qt/image_binding.hpp"
#include "platform/ui/application.hpp"
#include "tests/support/test_machine.hpp"

namespace {

int argc = 1;
char name[] = "bench_plan_page";
char* argv[] = {name, nullptr};

// The program on a machine of its own with the sample plan, its table page shown; the backend
// outlives the application.
struct Program {
    test_support::TestMachine machine;
    qtui::Backend backend{argc, argv};
    ui::Application app;
    os::FixedScreenMetrics screen{1920, 1080, 20};
    os::RecordingHelpViewer help;
    os::RecordingShell shell;
    qtui::QtBitmapFactory bitmaps;
    std::unique_ptr<pages::Planner> planner;

    Program(int width, int height) {
        std::filesystem::create_directories(machine.ProgramFolder());
        std::filesystem::copy_file(KESTROVA_SAMPLE_PLAN, machine.ProgramFolder() + "Double.plan");
        backend.AddControlKind(qtui::BindImage);
        backend.Attach(app);
        planner = std::make_unique<pages::Planner>(pages::PlannerServices{app,
                                                                          screen,
                                                                          help,
                                                                          shell,
                                                                          bitmaps,
                                                                          backend.Printer(),
                                                                          backend.Clipboard(),
                                                                          machine.ProgramFile(),
                                                                          {}});
        app.ShowMainForm();
        planner->Plan.Age1 = 15;
        planner->f1graph().LeaveTo(pages::PlanPageNumber);
        Page().UserResize(width, height);
        QApplication::processEvents();
    }
    pages::Tf2plan& Page() const { return planner->f2plan(); }
};

// Arguments: the page's width and height, and whether the repaint is waited for.
void Sizes(benchmark::internal::Benchmark* bench) {
    for (int paint : {0, 1}) {
        bench->Args({506, 574, paint});
        bench->Args({1340, 1040, paint});
    }
}

// Coming from the graph page the forecast is shown as it stands: two forecasts in turn, so that
// every money cell changes.
void BM_RefreshPlanPageFromGraph(benchmark::State& state) {
    Program program(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    pages::Planner& planner = *program.planner;
    const plan::Forecast first = planner.Forecast;
    planner.Plan.InflationRate += 1;
    planner.Recalculate();
    const plan::Forecast second = planner.Forecast;
    bool which = false;
    for (auto _ : state) {
        planner.Forecast = (which = !which) ? first : second;
        planner.State.PreviousPage = pages::GraphPageNumber;
        program.Page().RefreshPlanPage();
        if (state.range(2)) QApplication::processEvents();
    }
}
BENCHMARK(BM_RefreshPlanPageFromGraph)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// Coming from a data page the forecast is recomputed first; the inflation changes every time.
void BM_RefreshPlanPageFromDataPage(benchmark::State& state) {
    Program program(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    pages::Planner& planner = *program.planner;
    const rtl::Rate inflation = planner.Plan.InflationRate;
    bool which = false;
    for (auto _ : state) {
        planner.Plan.InflationRate = (which = !which) ? inflation : inflation + 1;
        planner.State.PreviousPage = pages::PersonPageNumber;
        program.Page().RefreshPlanPage();
        if (state.range(2)) QApplication::processEvents();
    }
}
BENCHMARK(BM_RefreshPlanPageFromDataPage)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_CopyAll(benchmark::State& state) {
    Program program(506, 574);
    for (auto _ : state) program.Page().CopyAll1Click();
}
BENCHMARK(BM_CopyAll)->Unit(benchmark::kMillisecond);

}  // namespace

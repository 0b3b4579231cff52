// Switching the graph page between inflation-adjusted and current-year dollars: the forecast
// converted in place and the graph drawn again, with the page filling a 1920 x 1080 screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/results/graph_page.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/screen_metrics.hpp"
#include "platform/os/shell.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/clipboard.hpp"
#include "tests/support/test_machine.hpp"

#ifdef KESTROVA_BENCH_QT
#include <QGuiApplication>

#include "platform/qt/gfx/qt_bitmap.hpp"
using BenchBitmaps = qtui::QtBitmapFactory;
#else
#include "platform/gfx/recording_bitmap.hpp"
using BenchBitmaps = gfx::RecordingBitmapFactory;
#endif

namespace {

// The program's start on a machine of its own, so no settings outside it are touched; the
// sample plan beside the program is the first plan.
struct Program {
    test_support::TestMachine machine;
    ui::Application app;
    os::FixedScreenMetrics screen{1920, 1080, 20};
    os::RecordingHelpViewer help;
    os::RecordingShell shell;
    BenchBitmaps bitmaps;
    gfx::RecordingPrinter printer;
    ui::RecordingClipboard clipboard;
    std::unique_ptr<pages::Planner> planner;

    Program() {
        std::filesystem::create_directories(machine.ProgramFolder());
        std::filesystem::copy_file(KESTROVA_SAMPLE_PLAN, machine.ProgramFolder() + "Double.plan");
        planner = std::make_unique<pages::Planner>(pages::PlannerServices{
            app, screen, help, shell, bitmaps, printer, clipboard, machine.ProgramFile(), {}});
        app.ShowMainForm();
        planner->f1graph().UserResize(1920, 1080 - 40);
    }
};

void BM_DollarModeSwitch(benchmark::State& state) {
#ifdef KESTROVA_BENCH_QT
    static int argc = 1;
    static char name[] = "bench_graph_page";
    static char* argv[] = {name, nullptr};
    static QGuiApplication qapp(argc, argv);
#endif
    Program program;
    pages::Tf1graph& graph = program.planner->f1graph();
    for (auto _ : state) {
        graph.DollarsInflationAdjusted1.Click();
        benchmark::DoNotOptimize(graph.Image1.Picture());
    }
}
BENCHMARK(BM_DollarModeSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

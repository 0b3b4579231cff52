// The personal data page shown the first time (window made, filled, painted) and left by its
// Graph item (read, forecast, graph drawn and painted), and the home status page laid out anew
// for another status (rows moved, shown, hidden and captioned, then painted), with the Qt backend
// offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <iterator>
#include <memory>

#include "planner/pages/frame/planner.hpp"
#include "planner/pages/pages.hpp"
#include "platform/gfx/recording_printer.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/shell.hpp"
#include "platform/qt/backend.hpp"
#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/qt/image_binding.hpp"
#include "platform/ui/application.hpp"
#include "tests/support/test_machine.hpp"

namespace {

// One backend for the whole run, which the graph page's image needs as well; `make bench`
// runs it offscreen.
qtui::Backend& TheBackend() {
    static int argc = 1;
    static char name[] = "bench_data_page";
    static char* argv[] = {name, nullptr};
    static qtui::Backend* backend = [] {
        auto* made = new qtui::Backend(argc, argv);
        made->AddControlKind(qtui::BindImage);
        return made;
    }();
    return *backend;
}

// A fresh program on a machine of its own, the sample plan loaded and the graph page shown.
struct Program {
    test_support::TestMachine machine;
    ui::Application app;
    os::RecordingHelpViewer help;
    os::RecordingShell shell;
    qtui::QtBitmapFactory bitmaps;
    gfx::RecordingPrinter printer;
    std::unique_ptr<pages::Planner> planner;

    Program() {
        std::filesystem::create_directories(machine.ProgramFolder());
        std::filesystem::copy_file(KESTROVA_SAMPLE_PLAN, machine.ProgramFolder() + "Double.plan");
        TheBackend().Attach(app);
        planner = std::make_unique<pages::Planner>(pages::PlannerServices{app,
                                                                          TheBackend().Screen(),
                                                                          help,
                                                                          shell,
                                                                          bitmaps,
                                                                          printer,
                                                                          TheBackend().Clipboard(),
                                                                          machine.ProgramFile(),
                                                                          {}});
        app.ShowMainForm();
        Paint(planner->f1graph());
    }
    ~Program() { planner.reset(); }

    static void Paint(ui::Form& form) {
        QApplication::processEvents();
        TheBackend().WindowOf(form)->repaint();
    }
};

void BM_ShowPersonPageFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        state.ResumeTiming();
        program->planner->f1graph().LeaveTo(pages::PersonPageNumber);
        Program::Paint(program->planner->f3person());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowPersonPageFirstTime)->Unit(benchmark::kMillisecond);

void BM_LeavePersonPageToGraph(benchmark::State& state) {
    Program program;
    pages::Planner& planner = *program.planner;
    ui::MenuItem& graph = *planner.f3person().Find<ui::MenuItem>("Graph1");
    for (auto _ : state) {
        state.PauseTiming();
        planner.f1graph().LeaveTo(pages::PersonPageNumber);
        Program::Paint(planner.f3person());
        state.ResumeTiming();
        graph.Click();
        Program::Paint(planner.f1graph());
    }
}
BENCHMARK(BM_LeavePersonPageToGraph)->Unit(benchmark::kMillisecond);

void BM_ChangeHomeStatus(benchmark::State& state) {
    Program program;
    pages::Planner& planner = *program.planner;
    planner.f1graph().LeaveTo(pages::AssetsPageNumber);
    planner.f6assets().LeaveTo(pages::HomeStatusPageNumber);
    pages::Tf17assets& page = planner.f17assets();
    Program::Paint(page);
    ui::RadioButton* const statuses[] = {&page.RadioButton1, &page.RadioButton2, &page.RadioButton3,
                                         &page.RadioButton4, &page.RadioButton5};
    std::size_t next = 0;
    for (auto _ : state) {
        statuses[next]->UserClick();
        next = (next + 1) % std::size(statuses);
        Program::Paint(page);
    }
}
BENCHMARK(BM_ChangeHomeStatus)->Unit(benchmark::kMillisecond);

}  // namespace

// DrawGraph as the program runs it: a fresh screen-sized Qt bitmap and real pixels each time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/graph/graph_inputs.hpp"
#include "planner/views/draw_graph.hpp"
#include "platform/qt/gfx/qt_bitmap.hpp"

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_graph";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void BM_DrawGraphQt(benchmark::State& state) {
    EnsureApplication();
    const graph_bench::LongPlan plan;
    qtui::QtBitmapFactory bitmaps;
    views::GraphState graph(bitmaps);
    for (auto _ : state) {
        views::DrawGraph(graph, plan.Inputs());
        benchmark::DoNotOptimize(graph.GraphBitmap.get());
    }
}
BENCHMARK(BM_DrawGraphQt)->Unit(benchmark::kMillisecond);

}  // namespace

// The graph's own work without pixels: DrawGraph into a recording bitmap.
#include <benchmark/benchmark.h>

#include "bench/graph/graph_inputs.hpp"
#include "planner/views/draw_graph.hpp"
#include "platform/gfx/recording_bitmap.hpp"

namespace {

void BM_DrawGraphRecorded(benchmark::State& state) {
    const graph_bench::LongPlan plan;
    gfx::RecordingBitmapFactory bitmaps;
    views::GraphState graph(bitmaps);
    for (auto _ : state) {
        views::DrawGraph(graph, plan.Inputs());
        benchmark::DoNotOptimize(graph.GraphBitmap.get());
    }
}
BENCHMARK(BM_DrawGraphRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace

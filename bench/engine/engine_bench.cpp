// Recalculate on each sample plan, and on one stretched to 76 years; counts heap allocations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "planner/engine/driver.hpp"
#include "planner/plan/plan_file.hpp"
#include "tests/support/kept_summary_view.hpp"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// These replace the global pair, so malloc and free do match; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void RunRecalculate(benchmark::State& state, const std::string& name, int age1) {
    const char* source = std::getenv("KESTROVA_SOURCE_DIR");
    const std::string path = std::string(source != nullptr ? source : ".") + "/dist/" + name;
    // Keeps the summary texts as the pages do, so the refresh's read-back is measured too.
    test_support::KeptSummaryView view;
    plan::Plan plan;
    plan::Forecast forecast;
    plan::EngineWorking working;
    plan::HomeEditSlots slots;
    if (!plan::LoadPlan(plan, working, slots, path)) {
        state.SkipWithError(("no sample plan " + path).c_str());
        return;
    }
    if (age1 != 0) {
        plan.Age1 = age1;
        plan.EmploymentAge1 = age1;
    }
    engine::EngineContext context{plan, forecast, working, view.Views()};
    engine::Recalculate(context);  // the first run renews the derived values and page texts
    const long before = allocations.load();
    engine::Recalculate(context);
    const long perRun = allocations.load() - before;
    for (auto _ : state) {
        engine::Recalculate(context);
        benchmark::DoNotOptimize(forecast);
    }
    state.counters["years"] = 91 - plan.Age1;
    state.counters["allocs_per_run"] = static_cast<double>(perRun);
}

BENCHMARK_CAPTURE(RunRecalculate, Double, std::string("Double.plan"), 0);
BENCHMARK_CAPTURE(RunRecalculate, Lower, std::string("Lower.plan"), 0);
BENCHMARK_CAPTURE(RunRecalculate, Higher, std::string("Higher.plan"), 0);
BENCHMARK_CAPTURE(RunRecalculate, Married, std::string("Married.plan"), 0);
BENCHMARK_CAPTURE(RunRecalculate, Single1, std::string("Single1.plan"), 0);
BENCHMARK_CAPTURE(RunRecalculate, Single2, std::string("Single2.plan"), 0);
BENCHMARK_CAPTURE(RunRecalculate, Double_76_years, std::string("Double.plan"), 15);

}  // namespace

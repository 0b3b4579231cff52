// Loading and saving a plan file, and the parse routines of the data pages.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "planner/plan/default_plan.hpp"
#include "planner/plan/number_text.hpp"
#include "planner/plan/plan_file.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

// A folder for the benchmark's files, removed at exit.
const std::string& Folder() {
    // One folder is shared by every benchmark in this binary. It is made on the first call.
    static const testing_support::TempFolder folder;
    return folder.Folder();
}

// The initial plan gets a few non-default values and a name with a non-ASCII character, so that
// save and load handle more than the defaults.
plan::Plan FilledPlan() {
    plan::Plan p = plan::InitialPlan();
    p.Salary1 = 85000;
    p.TaxableBalance = 40000;
    p.InflationRate = 3.2L;
    p.MortgageRate = 6.75L;
    p.Name1 = "Jos\u00E9 Ruiz";
    return p;
}

void BM_LoadPlan(benchmark::State& state) {
    plan::Plan p = FilledPlan();
    const std::string path = Folder() + "/load.plan";
    // The file is written once, before timing starts. Each iteration then loads the same file back
    // into p, overwriting it.
    plan::SavePlan(p, path, os::Sync::NoFlush);
    plan::EngineWorking working;
    plan::HomeEditSlots slots;
    for (auto _ : state) benchmark::DoNotOptimize(plan::LoadPlan(p, working, slots, path));
}
BENCHMARK(BM_LoadPlan);

void BM_SavePlan(benchmark::State& state) {
    plan::Plan p = FilledPlan();
    const std::string path = Folder() + "/save.plan";
    // The argument chooses whether each save flushes: Arg(0) runs without flushing and Arg(1) with
    // it.
    const auto sync = state.range(0) != 0 ? os::Sync::Flush : os::Sync::NoFlush;
    for (auto _ : state) plan::SavePlan(p, path, sync);
}
BENCHMARK(BM_SavePlan)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same six texts go to both the integer and the money parser, so their per-text costs can be
// compared.
const char* const FieldTexts[] = {"$1,500", "85000", "", "(2.5)", "1 250 000)", "x10"};

void BM_ParseInteger(benchmark::State& state) {
    // value and code are reused across every call. Results are kept only through DoNotOptimize.
    plan::Integer value = 0, code = 0;
    for (auto _ : state)
        for (const char* text : FieldTexts)
            benchmark::DoNotOptimize(plan::ParseInteger(text, value, code));
}
BENCHMARK(BM_ParseInteger);

void BM_ParseMoney(benchmark::State& state) {
    plan::Money value = 0;
    plan::Integer code = 0;
    for (auto _ : state)
        for (const char* text : FieldTexts)
            benchmark::DoNotOptimize(plan::ParseMoney(text, value, code));
}
BENCHMARK(BM_ParseMoney);

void BM_ParseRate(benchmark::State& state) {
    plan::Rate value = 0;
    plan::Integer code = 0;
    for (auto _ : state)
        for (const char* text : {"2.5", "6.75", "(1.5)", "1e3", "10", "0.125"})
            benchmark::DoNotOptimize(plan::ParseRate(text, value, code));
}
BENCHMARK(BM_ParseRate);

}  // namespace

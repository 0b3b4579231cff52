// Any plan that loads forecasts to the end or stops at one of the platform's errors, and every
// year of a finished forecast holds net worth as the sum of its parts.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "planner/engine/driver.hpp"
#include "planner/plan/default_plan.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/fuzz/input_file.hpp"
#include "tests/support/kept_summary_view.hpp"

namespace {

// Formed in 128 bits, so a sum the engine could not have formed shows as a mismatch.
bool NetWorthIsItsParts(const plan::ForecastYear& y) {
    const __int128 parts = static_cast<__int128>(y.TaxDeferred) + y.Taxable + y.HomeEquity -
                           static_cast<__int128>(y.OtherDebt);
    return parts == y.NetWorth;
}

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_support::InputFile(data, size);
    plan::Plan p = plan::InitialPlan();
    plan::EngineWorking working;
    plan::HomeEditSlots slots;
    try {
        if (!plan::LoadPlan(p, working, slots, path)) Fail("not loaded", path);
    } catch (const rtl::Exception&) {
        return 0;  // the plan file's own error; tested by fuzz_load_plan
    }

    test_support::KeptSummaryView view;
    plan::Forecast forecast;
    engine::EngineContext context{p, forecast, working, view.Views()};
    try {
        engine::Recalculate(context);
    } catch (const rtl::Exception&) {
        return 0;  // a fault the platform reports ends the run where it happened
    } catch (const std::exception& e) {
        Fail("not the platform's error", e.what());
    }
    for (int i = 1; i <= 91 - p.Age1; ++i) {
        if (!NetWorthIsItsParts(forecast[i]))
            Fail("net worth is not its parts in year", std::to_string(i));
    }
    return 0;
}

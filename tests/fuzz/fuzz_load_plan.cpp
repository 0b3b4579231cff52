// Any file content either loads into a usable plan or raises one of the platform's errors and
// changes nothing.
#include <cstdint>
#include <string>

#include "planner/plan/default_plan.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/fuzz/input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_support::InputFile(data, size);
    plan::Plan p = plan::InitialPlan();
    plan::EngineWorking working;
    plan::HomeEditSlots slots;
    const plan::Plan before = p;
    try {
        if (!plan::LoadPlan(p, working, slots, path)) __builtin_trap();
        if (p.Age1 < 15 || p.Age1 > 90) __builtin_trap();
        if (p.PlanFileName.find_first_of("/\\") != std::string::npos) __builtin_trap();
        plan::SavePlan(p, fuzz_support::Folder() + "/output.plan", os::Sync::NoFlush);
    } catch (const rtl::Exception&) {
        if (!(p == before)) __builtin_trap();
    }
    return 0;
}

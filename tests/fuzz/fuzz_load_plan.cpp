// Any file content either loads into a usable plan or raises one of the platform's errors and
// changes nothing.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "planner/plan/default_plan.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/rtl/exceptions.hpp"

namespace {

// One folder per fuzzing process, removed when it ends.
struct Folder {
    std::string path;
    Folder() {
        char pattern[] = "/tmp/kestrova-fuzz-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

const std::string& TempFolder() {
    static const Folder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = TempFolder() + "/input.plan";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    plan::Plan p = plan::InitialPlan();
    plan::EngineWorking working;
    plan::HomeEditSlots slots;
    const plan::Plan before = p;
    try {
        if (!plan::LoadPlan(p, working, slots, path)) __builtin_trap();
        if (p.Age1 < 15 || p.Age1 > 90) __builtin_trap();
        if (p.PlanFileName.find_first_of("/\\") != std::string::npos) __builtin_trap();
        plan::SavePlan(p, TempFolder() + "/output.plan", os::Sync::NoFlush);
    } catch (const rtl::Exception&) {
        if (!(p == before)) __builtin_trap();
    }
    return 0;
}

// Temporary machines for tests.
#include "tests/support/test_machine.hpp"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "planner/plan/default_plan.hpp"
#include "planner/plan/plan_file.hpp"

namespace test_support {

// folder_ is built before this body runs, so root_ names an existing folder.
TestMachine::TestMachine() {
    root_ = folder_.Folder() + "/";
    for (const char* folder : {"home", "config", "data", "program", "other"}) {
        // Throws if a folder cannot be made, so a broken machine fails at construction.
        std::filesystem::create_directory(root_ + folder);
    }
    const std::pair<const char*, std::string> variables[] = {
        {"HOME", root_ + "home"},
        {"XDG_CONFIG_HOME", root_ + "config"},
        {"XDG_DATA_HOME", root_ + "data"},
    };
    // Each variable's old value is saved first, or nullopt when it was unset, so the destructor
    // can restore or unset it exactly.
    for (const auto& [name, value] : variables) {
        const char* old = std::getenv(name);
        savedEnvironment_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }
}

TestMachine::~TestMachine() {
    // Restores in saved order. An unset variable is unset again rather than set to empty.
    for (const auto& [name, value] : savedEnvironment_) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
}

std::string TestMachine::WritePlan(const std::string& folder, const std::string& name,
                                   plan::Plan plan) const {
    // folder must end in "/", as ProgramFolder() and OtherFolder() do, since the path is a plain
    // concatenation.
    const std::string path = folder + name;
    plan::SavePlan(plan, path, os::Sync::NoFlush);
    return path;
}

void TestMachine::PlaceSamplePlan() const {
    // overwrite_existing lets a test place the plan again over an earlier copy.
    std::filesystem::copy_file(DistributionFile("Double.plan"), ProgramFolder() + "Double.plan",
                               std::filesystem::copy_options::overwrite_existing);
}

void TestMachine::PlaceSamplePlans() const {
    for (const char* name : {"Double.plan", "Higher.plan", "Lower.plan", "Married.plan",
                             "Single1.plan", "Single2.plan"}) {
        std::filesystem::copy_file(DistributionFile(name), ProgramFolder() + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

std::string TestMachine::DistributionFile(const std::string& name) {
    // The source tree's location comes only from KESTROVA_SOURCE_DIR, which the test run has to
    // set.
    return std::string(std::getenv("KESTROVA_SOURCE_DIR")) + "/dist/" + name;
}

// Only Name1 differs from the initial plan, so a loaded plan's Name1 tells which file it came
// from.
plan::Plan MarkedPlan(const std::string& name1) {
    plan::Plan plan = plan::InitialPlan();
    plan.Name1 = name1;
    return plan;
}

}  // namespace test_support

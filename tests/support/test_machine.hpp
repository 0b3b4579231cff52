// A temporary machine for one test: its own home, settings store, data folder and program
// folder, removed again at the end.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "planner/plan/plan.hpp"
#include "tests/support/temp_folder.hpp"

namespace test_support {

// Points HOME, XDG_CONFIG_HOME and XDG_DATA_HOME into a fresh temporary folder while it lives;
// two Planners started on one machine share its settings store, as two runs of the program do.
class TestMachine {
  public:
    TestMachine();
    ~TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    // The temporary folder itself, with a trailing "/".
    const std::string& Root() const { return root_; }
    // The folder the program file is in, with a trailing "/".
    std::string ProgramFolder() const { return root_ + "program/"; }
    std::string ProgramFile() const { return ProgramFolder() + "ledra.exe"; }
    // Another folder for plans that do not lie beside the program.
    std::string OtherFolder() const { return root_ + "other/"; }

    // Writes the plan into folder + name with the program's own writer (line 1 is the name);
    // returns the path.
    std::string WritePlan(const std::string& folder, const std::string& name,
                          plan::Plan plan) const;
    // Copies the distribution's sample plan "Double.plan", a household with money, beside the
    // program, where the first start loads it.
    void PlaceSamplePlan() const;
    // The six sample plans of the distribution beside the program, as the installer puts them.
    void PlaceSamplePlans() const;
    // A distribution file as shipped, from the sources' dist/: never the copy beside the build's
    // Planner, which holds what the user saved there.
    static std::string DistributionFile(const std::string& name);

  private:
    testing_support::TempFolder folder_;
    std::string root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
};

// The built-in initial plan with a marker that shows which file was loaded.
plan::Plan MarkedPlan(const std::string& name1);

}  // namespace test_support

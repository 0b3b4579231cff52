// The plan in hand and the file it is: read, named, written, or none yet.
#include <filesystem>
#include <system_error>

#include "planner/pages/frame/planner.hpp"
#include "planner/plan/default_plan.hpp"
#include "planner/plan/plan_file.hpp"
#include "platform/os/files.hpp"

namespace pages {

std::string Planner::PlanPath() const { return State.PlanFolder + Plan.PlanFileName; }

bool Planner::OpenPlanFile(const std::string& path) {
    // A name that differs only in case from the one file of the folder opens that file.
    const std::string file = os::ResolveFileName(path);
    if (!plan::LoadPlan(Plan, Working, HomeEditSlots, file)) return false;
    NamePlanFile(file);
    return true;
}

void Planner::SavePlanFile(const std::string& path) {
    plan::SavePlan(Plan, path);
    NamePlanFile(path);
}

void Planner::NewPlan() {
    plan::DefaultPlan(Plan, Working, HomeEditSlots);
    State.PlanFolder = State.ProgramFolder;
    State.KeepRememberedPlan = false;
}

// A relative path (a command line's) is kept whole, so that a later save and the next start
// find the same file; in its plain form, without "." and ".." parts, as the settings keep it.
// Links stay as named: a plan reached through a link is the link's.
void Planner::NamePlanFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string full = error ? path : absolute.lexically_normal().string();
    State.PlanFolder = os::FolderPart(full);
    Plan.PlanFileName = os::NamePart(full);
    State.KeepRememberedPlan = false;
}

}  // namespace pages

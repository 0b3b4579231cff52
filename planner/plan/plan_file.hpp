// The plan file: 166 lines of CP-1252 text, one plan value a line.
#pragma once

#include <cstddef>
#include <string>

#include "planner/plan/plan.hpp"
#include "platform/os/files.hpp"

namespace plan {

// The longest line of a plan file, in CP-1252 characters: far beyond any plan the program
// writes; a longer line is not a plan and would only cost memory and time. A text value is one
// line, so no text the plan keeps is longer.
inline constexpr std::size_t MaxLineLength = 4096;

// Writes the plan into the file and then sets PlanFileName to the file's name part, which is
// also line 1. The old file is replaced only once the new one is complete; on a failure it is
// left as it was, the plan is unchanged and rtl::EInOutError is raised.
void SavePlan(Plan& plan, const std::string& fileName, os::Sync sync = os::Sync::Flush);

// Reads the file over the default plan. False when no such file exists (nothing changes).
// The plan, the working values and the slots are replaced only when the whole file was read;
// otherwise they stay as they were and rtl::EConvertError or rtl::EInOutError is raised.
// PlanFileName is the name part of the file read (line 1 is read but names nothing); Age1 is
// held to YoungestAge..LastForecastAge.
bool LoadPlan(Plan& plan, EngineWorking& working, HomeEditSlots& slots,
              const std::string& fileName);

}  // namespace plan

// The settings' value names and the one way the Planner and the setup tools open their key.
#pragma once

#include "common/settings_key.hpp"
#include "platform/os/registry.hpp"

namespace kestrova {

// The Planner's values: where its pages stand, their sizes and the plan it remembers.
inline constexpr const char* TopValue = "myTop";
inline constexpr const char* LeftValue = "myLeft";
inline constexpr const char* PlanWidthValue = "myWidth";
inline constexpr const char* PlanHeightValue = "myHeight";
inline constexpr const char* GraphWidthValue = "myWidthg";
inline constexpr const char* GraphHeightValue = "myHeightg";
inline constexpr const char* PlanPathValue = "PathFileName";
// The installer's: the installation folder the uninstaller removes.
inline constexpr const char* InstallValue = "Install";

struct SettingsAccess {
    // A missing key is made; without it none is open then, so every write fails.
    bool CreateKey = false;
    // The changes, a key made among them, wait for CommitBatch and reach the store together.
    bool Batch = false;
};

// The store of HKEY_LOCAL_MACHINE with the settings key open.
inline os::Registry OpenSettings(SettingsAccess access) {
    os::Registry settings;
    settings.SetRootKey(os::HKEY_LOCAL_MACHINE);
    if (access.Batch) settings.BeginBatch();
    settings.OpenKey(SettingsKey, access.CreateKey);
    return settings;
}

}  // namespace kestrova

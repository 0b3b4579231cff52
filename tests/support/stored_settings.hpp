// The Planner's settings as the tests seed and read them, in the store of HKEY_LOCAL_MACHINE.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/settings_key.hpp"
#include "platform/os/registry.hpp"

namespace test_support {

// What StoredText gives for a value the settings do not hold.
inline constexpr const char* NotStored = "(none)";

// The store with the settings key open; with create a missing key is made first (a failure
// when it cannot be), without it a missing key leaves none open.
inline os::Registry Settings(bool create = false) {
    os::Registry registry;
    registry.SetRootKey(os::HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(kestrova::SettingsKey, create) && create) {
        ADD_FAILURE() << "the settings key cannot be made";
    }
    return registry;
}

// The settings' text value of that name, or NotStored.
inline std::string StoredText(const std::string& name) {
    const os::Registry settings = Settings();
    return settings.ValueExists(name) ? settings.ReadString(name) : NotStored;
}

// The plan the settings remember, or NotStored.
inline std::string RememberedPlan() { return StoredText("PathFileName"); }

}  // namespace test_support

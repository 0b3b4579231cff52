// The settings key of HKEY_LOCAL_MACHINE that the Planner and the setup tools share: the
// Planner's own values and the installer's "Install" live under it.
#pragma once

namespace kestrova {

inline constexpr const char* SettingsKey = "\\Software\\Valmoor Technology\\Ferrowise";

}  // namespace kestrova

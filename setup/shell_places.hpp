// Where the desktop and the Start-menu group are, from the current user's "Shell Folders".
#pragma once

#include <string>

namespace setup {

struct ShellPlaces {
    std::string DesktopDir;     // without a trailing "/"
    std::string MenuFolder;     // ends in "/Zandle Plan"
    bool FromRegistry = false;  // whether the "Shell Folders" key was there
};

// The "desktop" and "programs" values of the "Shell Folders" key; each missing one, or a
// missing key, falls back to a folder below the Windows directory.
ShellPlaces FindShellPlaces(const std::string& windowsDir);

}  // namespace setup

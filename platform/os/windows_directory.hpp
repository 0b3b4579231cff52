// The stand-in for the Windows directory and its drive.
#pragma once

#include <string>

namespace os {

// $XDG_DATA_HOME/kestrova/windows, created when missing; no trailing "/", as the system
// reports the Windows directory ("…/windows" + "/fonts/abaexbc.ttf").
std::string WindowsDirectory();

// Removes the Windows directory and then the program's own folders in the user's data and
// configuration folders, each only when nothing is left in it.
void RemoveEmptyProgramFolders();

// The "drive" of the Windows directory: the home folder, no trailing "/", so a folder at the
// drive's root is WindowsDrive() + "/Zandle Plan".
std::string WindowsDrive();

}  // namespace os

// The user's home and the XDG base and user folders that stand in for the Windows folders.
#pragma once

#include <string>
#include <string_view>

namespace os {

// $HOME, or the password database's home folder when it is unset; no trailing "/".
std::string HomeFolder();

// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute.
std::string ConfigHome();

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
std::string DataHome();

// A user folder of user-dirs.dirs ("DESKTOP" for XDG_DESKTOP_DIR), or the home folder followed
// by the fallback name when the file does not give one.
std::string UserFolder(std::string_view name, std::string_view fallback);

// The folder of the program's own files under a base folder ("kestrova").
inline constexpr std::string_view ProgramFolderName = "kestrova";

}  // namespace os

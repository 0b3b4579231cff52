// The current user's "Shell Folders" values, which name the desktop and the Programs folder.
#pragma once

#include <string_view>

#include "platform/os/registry_file.hpp"

namespace os {

inline constexpr std::string_view ShellFoldersKey =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// When the current user's store lacks the key, adds it with "Desktop" (the XDG desktop folder)
// and "Programs" (the folder of the desktop's menu entries), both without a trailing "/".
void SeedShellFolders(RegistryFile& currentUser);

}  // namespace os

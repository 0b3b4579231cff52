// The one rule both setup programs apply to an installation folder, so that the installer never
// records a folder the uninstaller refuses to remove from.
#pragma once

#include <string>

namespace setup {

enum class FolderFault {
    None,
    NotFullPath,       // empty or relative
    ControlCharacter,  // a line break or another control character, which no shortcut can name
    SharedFolder       // the file system's root or the user's home folder
};

// Why the folder cannot hold an installation: empty or relative, holding a control character, or
// the root or the home folder once ".", "..", repeated and trailing "/" and symbolic links are
// resolved.
FolderFault InstallFolderFault(const std::string& folder);

// The folder with ".", "..", repeated and trailing "/" resolved; symbolic links stay.
std::string NormalFolder(const std::string& folder);

}  // namespace setup

// Shortcuts for the installer: their names, the Programs folder from the "Shell Folders" values,
// and a failing shell-link call turned into an exception.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/shell_link.hpp"
#include "platform/rtl/exceptions.hpp"

namespace setup {

// The Start-menu group the installer fills and the uninstaller empties.
inline constexpr std::string_view MenuGroup = "Zandle Plan";

class EShellOleError : public rtl::Exception {
  public:
    EShellOleError(os::HResult code, int lastError);
};

// The 1-based position of the last occurrence of sub in s; 0 when there is none.
int LastPos(const std::string& sub, const std::string& s);

// The start of the last occurrence of sub in str; nullptr when either is nullptr, when str is
// shorter than sub, or when sub does not occur.
const char* ScanBackward(const char* str, const char* sub);

// fileName (its name part unless keepPath) with everything from its last "." replaced by "." +
// ext; a name without "." gets it appended.
std::string ReplaceExtension(const std::string& fileName, const std::string& ext, bool keepPath);

// Raises EShellOleError for any code but 0.
void CheckOleResult(os::HResult code);

// The current user's "Shell Folders" value name; rtl::ERegistryException when the key or the
// value is missing (or empty).
std::string GetShellFolder(const std::string& name);

// Writes a shortcut to target, starting in workDir, into the Start-menu group under the shell
// folder folderValue, with workDir as its description; returns its path. EShellOleError also when
// the shortcut cannot be written.
std::string CreateMenuShortcut(const std::string& target, const std::string& workDir,
                               const std::string& folderValue);

// Writes a shortcut to target into folder (which ends in "/"), without a description; fails as
// CreateMenuShortcut does.
std::string CreateFolderShortcut(const std::string& target, const std::string& workDir,
                                 const std::string& folder);

}  // namespace setup

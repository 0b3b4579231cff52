// The shell-link object: a shortcut to a program or document, saved as a desktop entry.
#pragma once

#include <cstdint>
#include <string>

namespace os {

// The result of a shell-link call: 0 for success, a negative code for a failure.
using HResult = std::int32_t;
inline constexpr HResult S_OK = 0;
inline constexpr HResult E_INVALIDARG = static_cast<HResult>(0x80070057u);

// A failed system call's error code (os::SystemErrorCode) as a result, as the shell gives it.
constexpr HResult HResultFromSystemError(int code) {
    return static_cast<HResult>(0x80070000u | (static_cast<unsigned>(code) & 0xffffu));
}

class ShellLink {
  public:
    // A text that a desktop entry cannot hold (a control character) is refused with
    // E_INVALIDARG and leaves the link as it was.
    HResult SetWorkingDirectory(const std::string& folder);
    HResult SetPath(const std::string& target);
    HResult SetDescription(const std::string& description);

    // The desktop entry: the link's name (linkPath's name without its extension), the
    // description as the comment, the working folder, and the command: the target itself when it
    // is an executable file (with the program's icon), else the target opened by xdg-open.
    std::string DesktopEntry(const std::string& linkPath) const;
    // Writes the entry to ShortcutFileName(linkPath), executable. When it cannot be written: the
    // system's error code as the result, and errno left at the failure, so the last error tells
    // it too.
    HResult Save(const std::string& linkPath) const;

  private:
    std::string folder_;
    std::string target_;
    std::string description_;
};

}  // namespace os

// Desktop entries as the freedesktop specification writes them.
#include "platform/os/shell_link.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/os/files.hpp"
#include "platform/os/system_files.hpp"

namespace os {
namespace {

bool Storable(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

HResult Store(std::string& field, const std::string& text) {
    if (!Storable(text)) return E_INVALIDARG;
    field = text;
    return S_OK;
}

// A value of the string type: "\" is the one character to escape once control characters are
// refused.
std::string StringValue(const std::string& text) {
    std::string value;
    for (char c : text) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

// One argument of an Exec line, quoted; "%" stands for itself only doubled.
std::string ExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

bool IsProgram(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The link's file name without its extension.
std::string LinkName(const std::string& linkPath) {
    const std::string name = NamePart(linkPath);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

HResult ShellLink::SetWorkingDirectory(const std::string& folder) { return Store(folder_, folder); }
HResult ShellLink::SetPath(const std::string& target) { return Store(target_, target); }
HResult ShellLink::SetDescription(const std::string& description) {
    return Store(description_, description);
}

std::string ShellLink::DesktopEntry(const std::string& linkPath) const {
    const std::string target = LocateFile(target_);
    const bool program = IsProgram(target);
    std::string entry = "[Desktop Entry]\nType=Application\n";
    entry += "Name=" + StringValue(LinkName(linkPath)) + "\n";
    if (!description_.empty()) entry += "Comment=" + StringValue(description_) + "\n";
    entry += "Exec=" + StringValue((program ? "" : "xdg-open ") + ExecArgument(target)) + "\n";
    if (!folder_.empty()) entry += "Path=" + StringValue(folder_) + "\n";
    if (program) entry += "Icon=application-x-executable\n";
    return entry;
}

HResult ShellLink::Save(const std::string& linkPath) const {
    // Executable: desktops refuse to start a launcher on the desktop that is not.
    const int error =
        TryReplaceFile(ShortcutFileName(linkPath), DesktopEntry(linkPath), 0755, Sync::Flush);
    if (error == 0) return S_OK;
    errno = error;
    return HResultFromSystemError(SystemErrorCode(error));
}

}  // namespace os

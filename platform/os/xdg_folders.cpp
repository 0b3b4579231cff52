// Reads the XDG base folders from the environment and the user folders from user-dirs.dirs.
#include "platform/os/xdg_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace os {
namespace {

std::string AbsoluteEnvironmentFolder(const char* variable) {
    const char* value = std::getenv(variable);
    // The XDG rules ignore relative paths: they would depend on the current folder.
    if (value == nullptr || value[0] != '/') return {};
    std::string folder = value;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The folder of one user-dirs.dirs line: "$HOME/Desktop" or an absolute path in quotes.
std::string UserDirsValue(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return {};
    std::string_view path = quoted.substr(1, quoted.size() - 2);
    if (path.find('"') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return {};
    if (path.starts_with("$HOME/")) return HomeFolder() + std::string(path.substr(5));
    if (path.starts_with('/')) return std::string(path);
    return {};
}

}  // namespace

std::string HomeFolder() {
    std::string home = AbsoluteEnvironmentFolder("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return "/";
}

std::string ConfigHome() {
    std::string folder = AbsoluteEnvironmentFolder("XDG_CONFIG_HOME");
    return folder.empty() ? HomeFolder() + "/.config" : folder;
}

std::string DataHome() {
    std::string folder = AbsoluteEnvironmentFolder("XDG_DATA_HOME");
    return folder.empty() ? HomeFolder() + "/.local/share" : folder;
}

std::string UserFolder(std::string_view name, std::string_view fallback) {
    const std::string key = "XDG_" + std::string(name) + "_DIR=";
    std::ifstream dirs(ConfigHome() + "/user-dirs.dirs");
    std::string line;
    std::string found;
    while (std::getline(dirs, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.starts_with(key)) found = UserDirsValue(std::string_view(line).substr(key.size()));
    }
    return found.empty() ? HomeFolder() + "/" + std::string(fallback) : found;
}

}  // namespace os

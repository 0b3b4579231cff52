// Tells installation folders from the root and the home folder, whatever way they are written.
#include "setup/install_folder.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/os/xdg_folders.hpp"

namespace setup {
namespace {

// Either spelling, or the folder the links lead to, is the shared one.
bool IsFolder(const std::string& folder, const std::string& shared) {
    std::error_code ignored;
    return NormalFolder(folder) == NormalFolder(shared) ||
           std::filesystem::equivalent(folder, shared, ignored) ||
           std::filesystem::equivalent(NormalFolder(folder), shared, ignored);
}

}  // namespace

std::string NormalFolder(const std::string& folder) {
    const std::filesystem::path normal = std::filesystem::path(folder).lexically_normal();
    return (normal.has_filename() ? normal : normal.parent_path()).string();
}

FolderFault InstallFolderFault(const std::string& folder) {
    if (!folder.starts_with('/')) return FolderFault::NotFullPath;
    if (std::any_of(folder.begin(), folder.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return FolderFault::ControlCharacter;
    if (IsFolder(folder, "/") || IsFolder(folder, os::HomeFolder()))
        return FolderFault::SharedFolder;
    return FolderFault::None;
}

}  // namespace setup

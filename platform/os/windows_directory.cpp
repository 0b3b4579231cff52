// Places the Windows directory below the user's data folder.
#include "platform/os/windows_directory.hpp"

#include <filesystem>

#include "platform/os/xdg_folders.hpp"

namespace os {

std::string WindowsDirectory() {
    const std::string folder = DataHome() + "/" + std::string(ProgramFolderName) + "/windows";
    // A folder that cannot be made shows up as the failure of the file operation that needs it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string WindowsDrive() { return HomeFolder(); }

}  // namespace os

// Places the Windows directory below the user's data folder.
#include "platform/os/windows_directory.hpp"

#include <unistd.h>

#include <filesystem>

#include "platform/os/xdg_folders.hpp"

namespace os {

namespace {

std::string ProgramFolder(const std::string& home) {
    return home + "/" + std::string(ProgramFolderName);
}

}  // namespace

std::string WindowsDirectory() {
    const std::string folder = ProgramFolder(DataHome()) + "/windows";
    // A folder that cannot be made shows up as the failure of the file operation that needs it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void RemoveEmptyProgramFolders() {
    for (const std::string& folder : {ProgramFolder(DataHome()) + "/windows",
                                      ProgramFolder(DataHome()), ProgramFolder(ConfigHome())})
        ::rmdir(folder.c_str());
}

std::string WindowsDrive() { return HomeFolder(); }

}  // namespace os

// Seeds the "Shell Folders" key from the XDG folders, as Windows always has that key.
#include "platform/os/shell_folders.hpp"

#include "platform/os/xdg_folders.hpp"

namespace os {

void SeedShellFolders(RegistryFile& currentUser) {
    if (currentUser.FindKey(ShellFoldersKey) != nullptr) return;
    RegistryKey& key = currentUser.CreateKey(ShellFoldersKey);
    const auto seed = [&](std::string name, std::string folder) {
        RegistryValue value;
        value.Name = std::move(name);
        value.Text = std::move(folder);
        RegistryFile::SetValue(key, std::move(value));
    };
    seed("Desktop", UserFolder("DESKTOP", "Desktop"));
    seed("Programs", DataHome() + "/applications");
}

}  // namespace os

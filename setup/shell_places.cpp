// Reads the desktop and Programs folders as both setup programs do.
#include "setup/shell_places.hpp"

#include "platform/os/registry.hpp"
#include "setup/shell_links.hpp"

namespace setup {

ShellPlaces FindShellPlaces(const std::string& windowsDir) {
    const std::string group = "/" + std::string(MenuGroup);
    // The fallbacks come first, below windowsDir, so a missing key or value still leaves a usable
    // place.
    ShellPlaces places{windowsDir + "/desktop", windowsDir + "/Start Menu/Programs" + group};
    os::Registry registry;
    const std::string key =
        "\\software\\microsoft\\windows\\currentversion\\explorer\\shell folders";
    if (!registry.KeyExists(key)) return places;
    registry.OpenKey(key, false);
    // This is set as soon as the key exists, even if neither value is in it.
    places.FromRegistry = true;
    if (registry.ValueExists("desktop")) places.DesktopDir = registry.ReadString("desktop");
    if (registry.ValueExists("programs"))
        places.MenuFolder = registry.ReadString("programs") + group;
    return places;
}

}  // namespace setup

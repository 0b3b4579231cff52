// Shortcut names and places, and the shell-link calls that write them.
#include "setup/shell_links.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/os/files.hpp"
#include "platform/os/launcher_trust.hpp"
#include "platform/os/registry.hpp"
#include "platform/os/shell_folders.hpp"
#include "platform/os/system_files.hpp"

namespace setup {
namespace {

// Both numbers are printed as unsigned 32-bit hexadecimal, so a negative HResult shows as its full
// bit pattern; snprintf cuts anything longer than the 96-byte buffer.
std::string OleErrorMessage(os::HResult code, int lastError) {
    char text[96];
    std::snprintf(text, sizeof text,
                  "OLE function call failed. HResult is $%" PRIx32 ". GetLastError is $%x",
                  static_cast<std::uint32_t>(code), static_cast<unsigned>(lastError));
    return text;
}

// The working folder, the target and, when given, the description; every call checked.
os::ShellLink MakeLink(const std::string& target, const std::string& workDir,
                       const std::string* description) {
    // The calls run in this order, and the first one that fails throws EShellOleError, so no
    // half-set link is returned.
    os::ShellLink link;
    CheckOleResult(link.SetWorkingDirectory(workDir));
    CheckOleResult(link.SetPath(target));
    if (description != nullptr) CheckOleResult(link.SetDescription(*description));
    return link;
}

// The folder is dropped and the extension swapped, e.g. "/opt/k/ledra.exe" gives "ledra.lnk" and
// "Readme" gives "Readme.lnk".
std::string LinkName(const std::string& target) { return ReplaceExtension(target, "lnk", false); }

}  // namespace

EShellOleError::EShellOleError(os::HResult code, int lastError)
    : rtl::Exception(OleErrorMessage(code, lastError)) {}

int LastPos(const std::string& sub, const std::string& s) {
    const char* found = ScanBackward(s.c_str(), sub.c_str());
    // The pointer offset becomes a 1-based position: for "." in "a.b.c" the match is at offset 3,
    // so 4 is returned.
    return found == nullptr ? 0 : static_cast<int>(found - s.c_str()) + 1;
}

const char* ScanBackward(const char* str, const char* sub) {
    if (str == nullptr || sub == nullptr) return nullptr;
    const std::size_t length = std::strlen(str);
    const std::size_t subLength = std::strlen(sub);
    if (length < subLength) return nullptr;
    // The index starts one past the last possible match and is decremented before use, so offsets
    // length-subLength down to 0 are tried. For "." in "a.b", offsets 2 and then 1 are checked,
    // and offset 1 matches. An empty sub matches at once at the end of str.
    for (std::size_t at = length - subLength + 1; at-- > 0;) {
        if (std::strncmp(str + at, sub, subLength) == 0) return str + at;
    }
    return nullptr;
}

std::string ReplaceExtension(const std::string& fileName, const std::string& ext, bool keepPath) {
    std::string name = keepPath ? fileName : os::NamePart(fileName);
    if (const int dot = LastPos(".", name); dot != 0)
        name.resize(static_cast<std::size_t>(dot - 1));
    return name + "." + ext;
}

void CheckOleResult(os::HResult code) {
    // The system error is read here, right after the failing call, before anything else can change
    // it.
    if (code != os::S_OK) throw EShellOleError(code, os::LastSystemError());
}

std::string GetShellFolder(const std::string& name) {
    os::Registry registry;
    const std::string key(os::ShellFoldersKey);
    // The key is opened without being created, so a missing key is reported rather than made.
    if (!registry.OpenKey(key, false))
        throw rtl::ERegistryException("Folder key \"" + key + "\" not found");
    std::string path = registry.ReadString(name);
    // An empty value is treated the same as a missing one.
    if (path.empty()) throw rtl::ERegistryException("\"" + name + "\" item not found in registry");
    return path;
}

std::string CreateMenuShortcut(const std::string& target, const std::string& workDir,
                               const std::string& folderValue) {
    // workDir doubles as the description; an empty workDir gives no description at all.
    const os::ShellLink link = MakeLink(target, workDir, workDir.empty() ? nullptr : &workDir);
    // Registry errors here propagate before anything is saved.
    const std::string linkPath =
        GetShellFolder(folderValue) + "/" + std::string(MenuGroup) + "/" + LinkName(target);
    // A shortcut that cannot be written fails like any other call, so the installer never
    // tells of an entry it did not make.
    CheckOleResult(link.Save(linkPath));
    return linkPath;
}

std::string CreateFolderShortcut(const std::string& target, const std::string& workDir,
                                 const std::string& folder) {
    const os::ShellLink link = MakeLink(target, workDir, nullptr);
    // folder is joined without a separator, so it must already end in "/".
    const std::string linkPath = folder + LinkName(target);
    CheckOleResult(link.Save(linkPath));
    // The desktop's own icons start only a launcher the user trusts.
    os::MarkLauncherTrusted(os::ShortcutFileName(linkPath));
    return linkPath;
}

}  // namespace setup

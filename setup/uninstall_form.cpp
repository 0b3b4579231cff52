// The uninstaller's window, its start and its Uninstall action.
#include "setup/uninstall_form.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "common/settings_access.hpp"
#include "platform/os/registry.hpp"
#include "platform/os/registry_store.hpp"
#include "platform/os/system_files.hpp"
#include "platform/os/windows_directory.hpp"
#include "setup/install_folder.hpp"
#include "setup/install_record.hpp"
#include "setup/shell_places.hpp"

namespace setup {
namespace {

constexpr const char* NotFoundText =
    "An error has occured. The uninstall program could not find the Kestrova directory. Use the "
    "Cancel button to exit.";

constexpr const char* StaysText =
    "The uninstall is not finished. These could not be removed:\r\n\r\n";

// The uninstaller to run, when there is one.
std::string RunAgainText(const std::string& uninstaller) {
    return "\r\nThe Kestrova directory stays recorded: when they can be removed, run the uninstall "
           "program again" +
           (uninstaller.empty() ? "" : " (" + uninstaller + ")") +
           ". Use the Cancel button to exit.";
}

struct InstalledFile {
    const char* Name;
    bool Sample = false;  // removed only while it is as installed
};

// What the installer copies into the installation folder, with the help index that a record of
// the copies never lists, in removal order, but for what a second run needs; the names as the
// installer writes them. A "JohnSmith.plan", the built-in plan's name, is never installed: it is a
// plan the user saved.
constexpr std::array<InstalledFile, 13> InstalledFiles = {{
    {"Readme.txt"},
    {"ledra.exe"},
    {"install.exe"},
    {"ledra.hlp"},
    {"Help_HTM.htm"},
    {"ledra.gid"},
    {"Double.plan", true},
    {"Higher.plan", true},
    {"Lower.plan", true},
    {"Married.plan", true},
    {"Single1.plan", true},
    {"Single2.plan", true},
    {"ledra.zip"},
}};

constexpr std::array<const char*, 3> MenuShortcuts = {"ledra.lnk", "Readme.lnk", "Help_HTM.lnk"};

// The plan-file association keys, which no program of ours creates.
constexpr std::array<const char*, 4> AssociationKeys = {
    "\\.plan", "\\Zandle.Plan\\shell", "\\Zandle.Plan\\defaulticon", "\\Zandle.Plan"};

// What could not be removed, a line for each folder: "In FOLDER/: name, name", a folder's own
// name ending in "/".
class Leftovers {
  public:
    void AddFile(const std::string& path) { Add(os::FolderPart(path), os::NamePart(path)); }
    void AddFolder(const std::string& folder) {
        Add(os::FolderPart(folder), os::NamePart(folder) + "/");
    }
    bool Empty() const { return folders_.empty(); }
    std::string Text() const {
        std::string text;
        for (const auto& [folder, names] : folders_) text += "In " + folder + ": " + names + "\r\n";
        return text;
    }

  private:
    void Add(const std::string& folder, const std::string& name) {
        const auto known = std::find_if(folders_.begin(), folders_.end(),
                                        [&](const auto& entry) { return entry.first == folder; });
        if (known == folders_.end())
            folders_.emplace_back(folder, name);
        else
            known->second += ", " + name;
    }

    std::vector<std::pair<std::string, std::string>> folders_;  // a folder and its names
};

}  // namespace

Tuninstallf::Tuninstallf(const ui::FormInit& init, os::FileRemover& remover)
    : Form(init, "Tuninstallf"),
      Memo1(Add<ui::Memo>("Memo1")),
      Button1(Add<ui::Button>("Button1")),
      Button2(Add<ui::Button>("Button2")),
      remover_(remover) {
    SetCaption("Kestrova Uninstall Program");
    SetBorderStyle(ui::BorderStyle::Single);
    SetClientSize(544, 284);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetColor(ui::clLime);
    SetFont(ui::Font{.Name = "MS Sans Serif",
                     .Height = -13,
                     .Style = ui::FontStyle::Bold,
                     .Color = ui::clBlack});
    Memo1.SetBounds(8, 8, 529, 185);
    Memo1.SetReadOnly(true);
    Button1.SetBounds(177, 202, 75, 25);
    Button1.SetCaption("Uninstall");
    Button2.SetBounds(289, 202, 75, 25);
    Button2.SetCaption("Cancel");
    Button2.SetTabOrder(0);
    Memo1.SetTabOrder(1);
    Button1.SetTabOrder(2);
    // The first in the tab order has the focus at start, so a stray key press only cancels.
    Button2.SetFocus();

    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    OnCreate = [this] { FormCreate(); };
}

void Tuninstallf::FormCreate() {
    WindowsDir = os::WindowsDirectory();
    InstallDir = kestrova::OpenSettings({}).ReadString(kestrova::InstallValue);
    // Removing from the root or the home folder would reach far beyond what was installed.
    if (InstallFolderFault(InstallDir) != FolderFault::None) InstallDir.clear();
    if (InstallDir.empty()) {
        ShowOnlyCancel(NotFoundText);
        return;
    }
    Memo1.SetText("The current Kestrova directory is:\r\n\r\n" + InstallDir +
                  "/\r\n\r\nYou can use the Cancel button to stop the uninstall. If you proceed "
                  "all files installed by the program will be deleted.  To proceed click the "
                  "Uninstall button.\r\n\r\nPlans you changed or saved stay in this directory.");
}

void Tuninstallf::ShowOnlyCancel(const std::string& text) {
    Memo1.SetText(text);
    Button1.Hide();
    Button2.SetLeft(236);
    Button2.SetFocus();
}

bool Tuninstallf::RemoveFile(const std::string& fileName) {
    // By its exact name: a file of the user's named like it in another case is not it.
    const std::string path = os::ShortcutFileName(fileName);
    if (!os::NameExists(path) || !os::FileExists(path)) return true;
    os::ClearFileAttributes(path);
    remover_.DeleteFile(path);
    return !os::NameExists(path);
}

bool Tuninstallf::RemoveFolder(const std::string& folder) {
    os::ClearFileAttributes(folder);
    remover_.RemoveDirectory(folder);
    // A folder that holds the user's files stays, as it should, and so does a link to a folder.
    const std::string located = os::ResolveFileName(folder);
    std::error_code error;
    return !std::filesystem::is_directory(std::filesystem::symlink_status(located, error)) ||
           !std::filesystem::is_empty(located, error);
}

void Tuninstallf::Button1Click() {
    if (InstallDir.empty()) return;
    // Named as they are on disk.
    Leftovers staying;
    auto removeOrNote = [&](const std::string& path) {
        if (!RemoveFile(path)) staying.AddFile(os::LocateFile(path));
    };

    const InstallRecord record = InstallRecord::Read(InstallDir);
    // The name a file was copied under; an earlier installer's record lists only the samples, so
    // then, as without a record, the file of the list's own name counts.
    auto copiedName = [&](const char* name) {
        return record.ListsFiles() ? record.ListedName(name) : std::optional<std::string>(name);
    };
    for (const InstalledFile& file : InstalledFiles) {
        const std::optional<std::string> name = copiedName(file.Name);
        // A sample the user changed is their plan now.
        if (!name || (file.Sample && !record.AsInstalled(InstallDir, *name))) continue;
        removeOrNote(InstallDir + "/" + *name);
    }

    const ShellPlaces places = FindShellPlaces(WindowsDir);
    DesktopDir = places.DesktopDir;
    MenuFolder = places.MenuFolder;
    os::Registry registry;
    if (places.FromRegistry) {
        registry.SetRootKey(os::HKEY_CLASSES_ROOT);
        for (const char* key : AssociationKeys) {
            if (registry.KeyExists(key)) registry.DeleteKey(key);
        }
    }

    removeOrNote(DesktopDir + "/ledra.lnk");
    for (const char* name : MenuShortcuts) removeOrNote(MenuFolder + "/" + name);

    // A second run needs the uninstaller, its menu entry and the install record, which tells it
    // what was copied: they go only with everything else, and the uninstaller in
    // the Windows directory last of all.
    if (staying.Empty()) {
        if (const std::optional<std::string> name = copiedName("uninstall.exe"))
            removeOrNote(InstallDir + "/" + *name);
        removeOrNote(InstallDir + "/" + InstallRecordName);
        // No folder needs leaving first: a process's current folder does not keep it here.
        if (!RemoveFolder(InstallDir)) staying.AddFolder(InstallDir);
        removeOrNote(MenuFolder + "/Zandle_Uninstall.lnk");
        if (!RemoveFolder(MenuFolder)) staying.AddFolder(MenuFolder);
    }
    const std::string uninstaller = WindowsDir + "/zandle_uninstall.exe";
    if (staying.Empty()) removeOrNote(uninstaller);

    if (!staying.Empty()) {
        ShowOnlyCancel(
            StaysText + staying.Text() +
            RunAgainText(os::FileExists(uninstaller) ? os::LocateFile(uninstaller) : ""));
        return;
    }
    // The "Install" value goes last, and only with everything else, so that a second run finds
    // the installation and can finish.
    registry.SetRootKey(os::HKEY_LOCAL_MACHINE);
    // With the maker's keys above it that nothing else is in, and then the program's own
    // folders that the last of its files leaves empty.
    if (registry.KeyExists(kestrova::SettingsKey) &&
        !registry.DeleteKeyWithEmptyParents(kestrova::SettingsKey)) {
        // No uninstaller is left to run again: the file that keeps the settings is named.
        staying.AddFile(os::RegistryStore(os::HKEY_LOCAL_MACHINE).FileName());
        ShowOnlyCancel(StaysText + staying.Text() + "\r\nUse the Cancel button to exit.");
        return;
    }
    os::RemoveEmptyProgramFolders();
    App().Terminate();
}

}  // namespace setup

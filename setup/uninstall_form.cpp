// The uninstaller's window, its start and its Uninstall action.
#include "setup/uninstall_form.hpp"

#include <array>

#include "common/settings_key.hpp"
#include "platform/os/registry.hpp"
#include "platform/os/system_files.hpp"
#include "platform/os/windows_directory.hpp"
#include "setup/install_folder.hpp"
#include "setup/shell_places.hpp"

namespace setup {
namespace {

constexpr const char* NotFoundText =
    "An error has occured. The uninstall program could not find the Kestrova directory. Use the "
    "Cancel button to exit.";

struct InstalledFile {
    bool InWindowsDir;
    const char* Name;
};

// What the installer and the Planner leave behind, in removal order.
constexpr std::array<InstalledFile, 16> InstalledFiles = {{
    {false, "readme.txt"},
    {false, "ledra.exe"},
    {false, "install.exe"},
    {false, "uninstall.exe"},
    {true, "zandle_uninstall.exe"},
    {false, "ledra.hlp"},
    {false, "Help_HTM.htm"},
    {false, "ledra.gid"},
    {false, "double.plan"},
    {false, "higher.plan"},
    {false, "lower.plan"},
    {false, "married.plan"},
    {false, "single1.plan"},
    {false, "single2.plan"},
    {false, "johnsmith.plan"},
    {false, "ledra.zip"},
}};

constexpr std::array<const char*, 4> MenuShortcuts = {"ledra.lnk", "readme.lnk", "Help_HTM.lnk",
                                                      "zandle_uninstall.lnk"};

// The plan-file association keys, which no program of ours creates.
constexpr std::array<const char*, 4> AssociationKeys = {
    "\\.plan", "\\Zandle.Plan\\shell", "\\Zandle.Plan\\defaulticon", "\\Zandle.Plan"};

}  // namespace

Tuninstallf::Tuninstallf(const ui::FormInit& init)
    : Form(init, "Tuninstallf"),
      Memo1(Add<ui::Memo>("Memo1")),
      Button1(Add<ui::Button>("Button1")),
      Button2(Add<ui::Button>("Button2")) {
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
    InstallDir.clear();
    os::Registry settings;
    settings.SetRootKey(os::HKEY_LOCAL_MACHINE);
    if (settings.KeyExists(kestrova::SettingsKey)) {
        settings.OpenKey(kestrova::SettingsKey, false);
        if (settings.ValueExists("install")) InstallDir = settings.ReadString("install");
    }
    // Removing from the root or the home folder would reach far beyond what was installed.
    if (InstallFolderFault(InstallDir) != FolderFault::None) InstallDir.clear();
    if (InstallDir.empty()) {
        Memo1.SetText(NotFoundText);
        Button1.Hide();
        Button2.SetLeft(236);
        return;
    }
    Memo1.SetText("The current Kestrova directory is:\r\n\r\n" + InstallDir +
                  "/\r\n\r\nYou can use the Cancel button to stop the uninstall. If you proceed "
                  "all files installed by the program will be deleted.  To proceed click the "
                  "Uninstall button.");
}

void Tuninstallf::RemoveFile(const std::string& fileName) {
    if (!os::FileExists(fileName)) return;
    os::ClearFileAttributes(fileName);
    os::DeleteFile(fileName);
}

void Tuninstallf::Button1Click() {
    if (InstallDir.empty()) return;
    os::Registry registry;
    registry.SetRootKey(os::HKEY_LOCAL_MACHINE);
    if (registry.KeyExists(kestrova::SettingsKey)) registry.DeleteKey(kestrova::SettingsKey);

    for (const InstalledFile& file : InstalledFiles) {
        RemoveFile((file.InWindowsDir ? WindowsDir : InstallDir) + "/" + file.Name);
    }
    // No folder needs leaving first: a process's current folder does not keep it here.
    os::ClearFileAttributes(InstallDir);
    os::RemoveDirectory(InstallDir);

    const ShellPlaces places = FindShellPlaces(WindowsDir);
    DesktopDir = places.DesktopDir;
    MenuFolder = places.MenuFolder;
    if (places.FromRegistry) {
        registry.SetRootKey(os::HKEY_CLASSES_ROOT);
        for (const char* key : AssociationKeys) {
            if (registry.KeyExists(key)) registry.DeleteKey(key);
        }
    }

    os::DeleteFile(DesktopDir + "/ledra.lnk");
    for (const char* name : MenuShortcuts) os::DeleteFile(MenuFolder + "/" + name);
    os::ClearFileAttributes(MenuFolder);
    os::RemoveDirectory(MenuFolder);
    App().Terminate();
}

}  // namespace setup

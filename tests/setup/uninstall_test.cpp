// The uninstaller: what it finds, what it removes and what it leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/os/system_files.hpp"
#include "tests/setup/setup_machine.hpp"
#include "tests/support/control_looks.hpp"

namespace setup_testing {
namespace {

using testing_support::WriteBytes;
using ui::MessageButton;
using ui::MessageKind;

const std::string NotFoundText =
    "An error has occured. The uninstall program could not find the Kestrova directory. Use the "
    "Cancel button to exit.";

using kestrova::SettingsKey;
using test_support::Settings;

std::string Explanation(const std::string& folder) {
    return "The current Kestrova directory is:\r\n\r\n" + folder +
           "/\r\n\r\nYou can use the Cancel button to stop the uninstall. If you proceed all files "
           "installed by the program will be deleted.  To proceed click the Uninstall "
           "button.\r\n\r\nPlans you changed or saved stay in this directory.";
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Deletes nothing that lies directly in the folders, as folders the user may not change; the
// rest goes as the system removes it.
class LockedFolders final : public os::FileRemover {
  public:
    explicit LockedFolders(std::vector<std::string> folders) : folders_(std::move(folders)) {}
    bool DeleteFile(const std::string& path) override {
        return !InFolder(path) && os::FileRemover::DeleteFile(path);
    }
    int RemoveDirectory(const std::string& path) override {
        return InFolder(path) ? os::ERROR_ACCESS_DENIED : os::FileRemover::RemoveDirectory(path);
    }

  private:
    bool InFolder(const std::string& path) const {
        return std::find(folders_.begin(), folders_.end(), os::FolderPart(path)) != folders_.end();
    }
    std::vector<std::string> folders_;  // each with a trailing "/"
};

class UninstallTest : public SetupMachine {
  protected:
    // Installs into the default folder with a desktop entry.
    void Install() {
        InstallerRun run(Distribution());
        run.messages.Expect(MessageKind::Information,
                            "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.",
                            MessageButton::OK);
        run.messages.Expect(MessageKind::Confirmation,
                            "Do you want a desktop icon for\r\nKestrova?", MessageButton::Yes);
        run.Install(DefaultDir());
        ASSERT_TRUE(fs::exists(Desktop() + "/ledra.desktop"));
    }

    static void RecordInstall(const std::string& value) {
        Settings(true).WriteString("Install", value);
    }

    static void ExpectNothingFound(UninstallerRun& run) {
        EXPECT_EQ(run.form.Memo1.Text(), NotFoundText);
        EXPECT_FALSE(run.form.Button1.Visible());
        EXPECT_EQ(run.form.Button2.Left(), 236);
        EXPECT_TRUE(run.form.Button2.Focused());
        EXPECT_EQ(run.form.InstallDir, "");
    }
};

TEST_F(UninstallTest, RemovesTheInstallationAndLeavesTheUsersFiles) {
    Install();
    // What the Planner adds: its settings, its own plan and plans of the user's; a help index
    // that nothing here writes is the user's too.
    {
        os::Registry registry = Settings();
        registry.WriteInteger("myTop", 20);
        registry.WriteString("PathFileName", DefaultDir() + "/JohnSmith.plan");
        registry.SetRootKey(os::HKEY_CLASSES_ROOT);
        registry.CreateKey("\\.plan");
        registry.CreateKey("\\Zandle.Plan\\shell\\open");
    }
    // The built-in plan's name is never installed: a file of that name the user saved.
    WriteBytes(DefaultDir() + "/JohnSmith.plan", "plan");
    WriteBytes(DefaultDir() + "/ledra.gid", "index");
    WriteBytes(DefaultDir() + "/Mine.plan", "mine");
    WriteBytes(DefaultDir() + "/Double.plan", "the household's own plan");

    UninstallerRun run;
    EXPECT_EQ(run.form.Caption(), "Kestrova Uninstall Program");
    EXPECT_EQ(run.form.Color(), ui::clLime);
    EXPECT_EQ(run.form.Memo1.Text(), Explanation(DefaultDir()));
    EXPECT_TRUE(run.form.Button1.Visible());
    EXPECT_EQ(run.form.ClientWidth(), 544);
    EXPECT_EQ(run.form.ClientHeight(), 284);
    EXPECT_EQ(run.form.BorderStyle(), ui::BorderStyle::Single);
    EXPECT_EQ(run.form.Position(), ui::FormPosition::ScreenCenter);
    EXPECT_EQ(test_support::Face(run.form.Font()), "MS Sans Serif -13 bold");
    const test_support::ControlBounds layout[] = {
        {"Memo1", 8, 8, 529, 185},
        {"Button1", 177, 202, 75, 25},
        {"Button2", 289, 202, 75, 25},
    };
    test_support::ExpectBounds(run.form, layout);
    EXPECT_EQ(run.form.Button1.Caption(), "Uninstall");
    EXPECT_EQ(run.form.Button2.Caption(), "Cancel");
    // Cancel has the focus at start, so a stray key press removes nothing.
    EXPECT_TRUE(run.form.Button2.Focused());
    run.form.Button1.UserClick();
    EXPECT_TRUE(run.app.Terminated());

    EXPECT_EQ(Entries(DefaultDir()), (std::vector<std::string>{"Double.plan", "JohnSmith.plan",
                                                               "Mine.plan", "ledra.gid"}));
    EXPECT_FALSE(fs::exists(MenuGroup()));
    EXPECT_FALSE(fs::exists(Desktop() + "/ledra.desktop"));
    // Nothing of the program's is left in the configuration and data folders, the Windows
    // directory with the uninstaller's copy among them.
    EXPECT_EQ(Entries(machine.Root() + "config"), std::vector<std::string>{});
    EXPECT_EQ(Entries(machine.Root() + "data"), std::vector<std::string>{"applications"});
    os::Registry registry = Settings();
    EXPECT_FALSE(registry.KeyExists(SettingsKey));
    registry.SetRootKey(os::HKEY_CLASSES_ROOT);
    EXPECT_FALSE(registry.KeyExists("\\.plan"));
    EXPECT_FALSE(registry.KeyExists("\\Zandle.Plan"));

    UninstallerRun second;
    ExpectNothingFound(second);
}

TEST_F(UninstallTest, AnEmptyInstallationFolderGoesAndCancelChangesNothing) {
    Install();
    {
        UninstallerRun cancelled;
        cancelled.form.Button2.UserClick();
        EXPECT_TRUE(cancelled.app.Terminated());
    }
    EXPECT_EQ(InstallValue(), DefaultDir());
    UninstallerRun run;
    run.form.Button1.UserClick();
    EXPECT_FALSE(fs::exists(DefaultDir()));
    EXPECT_EQ(InstallValue(), NotStored);
}

TEST_F(UninstallTest, WithoutARecordEverySampleStaysAsTheUsers) {
    Install();
    // As an installation made before the installer kept a record leaves it.
    fs::remove(DefaultDir() + "/Installed.txt");
    UninstallerRun run;
    run.form.Button1.UserClick();
    EXPECT_TRUE(run.app.Terminated());
    EXPECT_EQ(Entries(DefaultDir()),
              (std::vector<std::string>{"Double.plan", "Higher.plan", "Lower.plan", "Married.plan",
                                        "Single1.plan", "Single2.plan"}));
    EXPECT_FALSE(fs::exists(MenuGroup()));
    EXPECT_EQ(InstallValue(), NotStored);
}

// Installed where no archive was found: an archive the user put there later, and files of theirs
// named like the copies in another case, are theirs.
TEST_F(UninstallTest, RemovesOnlyTheFilesCopiedByTheirExactNames) {
    Install();
    const std::string dir = DefaultDir();
    WriteBytes(dir + "/ledra.zip", "the user's archive");
    fs::remove(dir + "/Readme.txt");
    WriteBytes(dir + "/README.TXT", "the user's read-me");
    WriteBytes(dir + "/LEDRA.HLP", "the user's help");
    WriteBytes(dir + "/double.plan", "Double.plan version 1");
    WriteBytes(Desktop() + "/LEDRA.desktop", "the user's launcher");
    UninstallerRun run;
    run.form.Button1.UserClick();
    EXPECT_TRUE(run.app.Terminated());
    EXPECT_EQ(Entries(dir),
              (std::vector<std::string>{"LEDRA.HLP", "README.TXT", "double.plan", "ledra.zip"}));
    EXPECT_EQ(Entries(Desktop()), std::vector<std::string>{"LEDRA.desktop"});
    EXPECT_FALSE(fs::exists(MenuGroup()));
    EXPECT_EQ(InstallValue(), NotStored);
}

// An installation whose record an earlier installer wrote, with the samples alone: the samples
// as installed go by the record, the rest by the fixed list of names.
TEST_F(UninstallTest, ARecordOfTheSamplesAloneStillRemovesTheInstallation) {
    Install();
    const std::string dir = DefaultDir();
    WriteBytes(dir + "/Installed.txt",
               "The sample plans as the installer left them. An update replaces, and the "
               "uninstaller removes, a sample only while it still has the checksum written "
               "here.\r\n"
               "d6e1ee7a94cc4b84 Lower.plan\r\n"
               "49ed15dc1558047a Double.plan\r\n"
               "8b5cbbef4df3b19a Single1.plan\r\n"
               "afaf7fc3a112be75 Single2.plan\r\n"
               "be3e73b458752d13 Married.plan\r\n"
               "57f6e4bf4a6c28c8 Higher.plan\r\n");
    WriteBytes(dir + "/Married.plan", "the household's own plan");
    WriteBytes(dir + "/ledra.zip", "archive");
    fs::remove(dir + "/Readme.txt");
    WriteBytes(dir + "/README.TXT", "the user's read-me");
    UninstallerRun run;
    run.form.Button1.UserClick();
    EXPECT_TRUE(run.app.Terminated());
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"Married.plan", "README.TXT"}));
    EXPECT_FALSE(fs::exists(WindowsDir() + "/zandle_uninstall.exe"));
    EXPECT_FALSE(fs::exists(MenuGroup()));
    EXPECT_FALSE(fs::exists(Desktop() + "/ledra.desktop"));
    EXPECT_EQ(InstallValue(), NotStored);
}

TEST_F(UninstallTest, WhatElseIsInTheProgramsFoldersStays) {
    Install();
    const std::string config = machine.Root() + "config/kestrova";
    // A font the graph looks for in the Windows directory, and another program's settings.
    fs::create_directory(WindowsDir() + "/fonts");
    WriteBytes(WindowsDir() + "/fonts/abaexbc.ttf", "font");
    {
        os::Registry registry = Settings();
        ASSERT_TRUE(registry.OpenKey("\\Software\\Valmoor Technology\\Other", true));
        registry.WriteInteger("kept", 1);
    }
    WriteBytes(config + "/notes.txt", "the user's notes");
    UninstallerRun run;
    run.form.Button1.UserClick();
    EXPECT_TRUE(run.app.Terminated());
    EXPECT_EQ(Entries(WindowsDir()), std::vector<std::string>{"fonts"});
    EXPECT_EQ(Entries(config),
              (std::vector<std::string>{"HKEY_LOCAL_MACHINE.reg", "HKEY_LOCAL_MACHINE.reg.lock",
                                        "notes.txt"}));
    EXPECT_EQ(testing_support::ReadBytes(config + "/HKEY_LOCAL_MACHINE.reg"),
              "Windows Registry Editor Version 5.00\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology\\Other]\r\n"
              "\"kept\"=dword:00000001\r\n\r\n"
              // Left as the parent of the other key, which has it anyway.
              "[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology]\r\n\r\n");
    EXPECT_EQ(InstallValue(), NotStored);
}

TEST_F(UninstallTest, WhatCannotBeRemovedIsNamedAndASecondRunFinishes) {
    const std::string dir = DefaultDir();
    const std::string group = MenuGroup();
    const std::string notFinished =
        "The uninstall is not finished. These could not be removed:\r\n\r\n";
    const std::string runAgain =
        "\r\nThe Kestrova directory stays recorded: when they can be removed, run the uninstall "
        "program again (" +
        WindowsDir() + "/zandle_uninstall.exe). Use the Cancel button to exit.";
    const struct {
        const char* name;
        std::vector<std::string> locked;
        std::string staying;
        bool entryKept;  // the uninstaller's menu entry, with its copy in the folder
    } rows[] = {
        // The changed sample and the user's own plans are not among them.
        {"the installation folder and the desktop",
         {dir + "/", Desktop() + "/"},
         "In " + dir +
             "/: Readme.txt, ledra.exe, install.exe, ledra.hlp, Help_HTM.htm, Higher.plan, "
             "Lower.plan, Married.plan, Single1.plan, Single2.plan\r\nIn " +
             Desktop() + "/: ledra.desktop\r\n",
         true},
        {"the menu group",
         {group + "/"},
         "In " + group + "/: ledra.desktop, Readme.desktop, Help_HTM.desktop\r\n",
         true},
        {"the Windows directory",
         {WindowsDir() + "/"},
         "In " + WindowsDir() + "/: zandle_uninstall.exe\r\n",
         false},
        // Its entries go, but the folder stays, empty.
        {"the folder of menu entries",
         {Applications() + "/"},
         "In " + Applications() + "/: Zandle Plan/\r\n",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dir);
        Install();
        WriteBytes(dir + "/Double.plan", "the household's own plan");
        WriteBytes(dir + "/JohnSmith.plan", "plan");

        LockedFolders locked(row.locked);
        UninstallerRun first(locked);
        first.form.Button1.UserClick();
        EXPECT_EQ(first.form.Memo1.Text(), notFinished + row.staying + runAgain);
        EXPECT_FALSE(first.app.Terminated());
        EXPECT_FALSE(first.form.Button1.Visible());
        EXPECT_EQ(first.form.Button2.Left(), 236);
        EXPECT_TRUE(first.form.Button2.Focused());
        EXPECT_EQ(InstallValue(), dir);
        // The second run needs an uninstaller.
        EXPECT_TRUE(fs::exists(WindowsDir() + "/zandle_uninstall.exe"));
        EXPECT_EQ(fs::exists(dir + "/uninstall.exe"), row.entryKept);
        EXPECT_EQ(fs::exists(group + "/Zandle_Uninstall.desktop"), row.entryKept);

        UninstallerRun second;
        EXPECT_EQ(second.form.Memo1.Text(), Explanation(dir));
        second.form.Button1.UserClick();
        EXPECT_TRUE(second.app.Terminated());
        EXPECT_EQ(Entries(dir), (std::vector<std::string>{"Double.plan", "JohnSmith.plan"}));
        EXPECT_FALSE(fs::exists(WindowsDir() + "/zandle_uninstall.exe"));
        EXPECT_FALSE(fs::exists(Desktop() + "/ledra.desktop"));
        EXPECT_FALSE(fs::exists(group));
        EXPECT_EQ(InstallValue(), NotStored);
    }
}

// The settings go last; when their file cannot be changed, the window says where they stay.
TEST_F(UninstallTest, SettingsThatCannotBeRemovedAreNamed) {
    Install();
    const std::string config = machine.Root() + "config/kestrova/";
    // The store's lock, where a folder stands, cannot be taken.
    fs::remove(config + "HKEY_LOCAL_MACHINE.reg.lock");
    fs::create_directory(config + "HKEY_LOCAL_MACHINE.reg.lock");
    UninstallerRun run;
    run.form.Button1.UserClick();
    EXPECT_FALSE(run.app.Terminated());
    EXPECT_EQ(run.form.Memo1.Text(),
              "The uninstall is not finished. These could not be removed:\r\n\r\nIn " + config +
                  ": HKEY_LOCAL_MACHINE.reg\r\n\r\nUse the Cancel button to exit.");
    EXPECT_FALSE(run.form.Button1.Visible());
    EXPECT_TRUE(run.form.Button2.Focused());
    EXPECT_FALSE(fs::exists(DefaultDir()));
    EXPECT_FALSE(fs::exists(WindowsDir() + "/zandle_uninstall.exe"));
    EXPECT_EQ(InstallValue(), DefaultDir());
}

TEST_F(UninstallTest, RemovesNothingBeyondAnInstallationFolder) {
    const std::string home = Home();
    WriteBytes(home + "/readme.txt", "the user's own");
    const struct {
        const char* name;
        std::string value;
    } rows[] = {
        {"empty", ""},
        {"relative", "relative/dir"},
        {"root", "/"},
        {"root twice", "//"},
        {"home", home},
        {"home with a slash", home + "/"},
        {"home by a detour", home + "/../home"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordInstall(row.value);
        UninstallerRun run;
        ExpectNothingFound(run);
        run.form.Button1Click();
        EXPECT_FALSE(run.app.Terminated());
        EXPECT_TRUE(fs::exists(home + "/readme.txt"));
        EXPECT_EQ(InstallValue(), row.value);
    }
    // A missing key or value is no installation either.
    Settings().DeleteKey(SettingsKey);
    UninstallerRun run;
    ExpectNothingFound(run);
}

}  // namespace
}  // namespace setup_testing

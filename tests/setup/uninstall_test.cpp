// The uninstaller: what it finds, what it removes and what it leaves.
#include <gtest/gtest.h>

#include "tests/setup/setup_machine.hpp"

namespace setup_testing {
namespace {

using testing_support::WriteBytes;
using ui::MessageButton;
using ui::MessageKind;

const std::string NotFoundText =
    "An error has occured. The uninstall program could not find the Kestrova directory. Use the "
    "Cancel button to exit.";

const char* const SettingsKey = "\\Software\\Valmoor Technology\\Ferrowise";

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
        os::Registry registry = Settings();
        registry.OpenKey(SettingsKey, true);
        registry.WriteString("Install", value);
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
    // What the Planner adds: its settings, its own plan, the help index, and plans of the user's.
    {
        os::Registry registry = Settings();
        registry.OpenKey(SettingsKey, false);
        registry.WriteInteger("myTop", 20);
        registry.WriteString("PathFileName", DefaultDir() + "/JohnSmith.plan");
        registry.SetRootKey(os::HKEY_CLASSES_ROOT);
        registry.CreateKey("\\.plan");
        registry.CreateKey("\\Zandle.Plan\\shell\\open");
    }
    WriteBytes(DefaultDir() + "/JohnSmith.plan", "plan");
    WriteBytes(DefaultDir() + "/ledra.gid", "index");
    WriteBytes(DefaultDir() + "/Mine.plan", "mine");

    UninstallerRun run;
    EXPECT_EQ(run.form.Caption(), "Kestrova Uninstall Program");
    EXPECT_EQ(run.form.Color(), ui::clLime);
    EXPECT_EQ(run.form.Memo1.Text(),
              "The current Kestrova directory is:\r\n\r\n" + DefaultDir() +
                  "/\r\n\r\nYou can use the Cancel button to stop the uninstall. If you proceed "
                  "all files installed by the program will be deleted.  To proceed click the "
                  "Uninstall button.");
    EXPECT_TRUE(run.form.Button1.Visible());
    EXPECT_EQ(run.form.Button2.Left(), 289);
    EXPECT_EQ(run.form.Button1.Caption(), "Uninstall");
    EXPECT_EQ(run.form.Button2.Caption(), "Cancel");
    // Cancel has the focus at start, so a stray key press removes nothing.
    EXPECT_TRUE(run.form.Button2.Focused());
    run.form.Button1.UserClick();
    EXPECT_TRUE(run.app.Terminated());

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(DefaultDir()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Mine.plan"});
    EXPECT_FALSE(fs::exists(WindowsDir() + "/zandle_uninstall.exe"));
    EXPECT_FALSE(fs::exists(MenuGroup()));
    EXPECT_FALSE(fs::exists(Desktop() + "/ledra.desktop"));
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
    EXPECT_EQ(InstallValue(), "(none)");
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

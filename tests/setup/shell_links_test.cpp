// Shortcut names, the Programs folder and the shell-link failures.
#include "setup/shell_links.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/os/registry_store.hpp"
#include "platform/os/shell_folders.hpp"
#include "tests/setup/setup_machine.hpp"

namespace setup_testing {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The rows pin down how ReplaceExtension treats dots. Only the suffix after the last dot goes, and
// a name without a dot gets the extension appended. A leading dot counts as the extension, so
// ".profile" becomes ".lnk". With keepPath false the part up to the last "/" is dropped, but
// backslashes are kept. With keepPath true a dot in a folder name can be the last dot, so
// "/a.b/README" gives "/a.lnk".
TEST(ReplaceExtension, ReplacesOnlyTheLastExtension) {
    const struct {
        const char* fileName;
        bool keepPath;
        const char* expected;
    } rows[] = {
        {"/a/Zandle Plan/ledra.exe", false, "ledra.lnk"},
        {"/a/windows/Zandle_Uninstall.exe", false, "Zandle_Uninstall.lnk"},
        {"archive.tar.gz", false, "archive.tar.lnk"},
        {"README", false, "README.lnk"},
        {".profile", false, ".lnk"},
        {"/a.b/README", false, "README.lnk"},
        {"/a.b/README", true, "/a.lnk"},
        {"C:\\Zandle Plan\\Readme.txt", false, "C:\\Zandle Plan\\Readme.lnk"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fileName);
        EXPECT_EQ(setup::ReplaceExtension(row.fileName, "lnk", row.keepPath), row.expected);
    }
}

// LastPos gives the 1-based position of the last match and 0 when there is none. Matches may
// overlap: "ab" in "abab" is found at 3. A pattern longer than the text, or an empty text, gives
// 0.
TEST(LastPos, FindsTheLastOccurrence) {
    const struct {
        const char* sub;
        const char* s;
        int expected;
    } rows[] = {
        {"ab", "abxxxx", 1}, {"ab", "xxabab", 5}, {"ab", "abab", 3}, {"abc", "abc", 1},
        {"q", "abc", 0},     {"abcd", "abc", 0},  {".", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.sub) + " in " + row.s);
        EXPECT_EQ(setup::LastPos(row.sub, row.s), row.expected);
    }
    // ScanBackward returns a pointer to the last match, or nullptr when either argument is null.
    // In "a.b.c" the last "." is at offset 3.
    EXPECT_EQ(setup::ScanBackward(nullptr, "a"), nullptr);
    EXPECT_EQ(setup::ScanBackward("a", nullptr), nullptr);
    const char* text = "a.b.c";
    EXPECT_EQ(setup::ScanBackward(text, "."), text + 3);
}

// Every non-zero code throws, positive ones too. The message writes the code in hex after "$", so
// E_INVALIDARG shows as $80070057, and then the errno value, which the loop clears first so it
// reads $0.
TEST(CheckOleResult, RaisesForEveryCodeButZero) {
    setup::CheckOleResult(0);
    for (os::HResult code : {1, static_cast<int>(os::E_INVALIDARG)}) {
        errno = 0;
        try {
            setup::CheckOleResult(code);
            ADD_FAILURE() << "no error for " << code;
        } catch (const setup::EShellOleError& e) {
            EXPECT_EQ(e.Message(), code == 1 ? "OLE function call failed. HResult is $1. "
                                               "GetLastError is $0"
                                             : "OLE function call failed. HResult is $80070057. "
                                               "GetLastError is $0");
        }
    }
}

// ShortcutTest uses SetupMachine's temporary machine, where neither the menu group nor the desktop
// folder exists until a test creates it.
class ShortcutTest : public SetupMachine {};

TEST_F(ShortcutTest, MenuShortcutsCarryTheirFolderAsDescription) {
    const std::string target = Distribution() + "/ledra.exe";
    // No group folder yet: the entry cannot be written.
    errno = 0;
    // errno is cleared first, so the number after GetLastError comes from the failed write into
    // the missing group folder.
    try {
        setup::CreateMenuShortcut(target, "", "Programs");
        ADD_FAILURE() << "no error";
    } catch (const setup::EShellOleError& e) {
        EXPECT_EQ(e.Message(),
                  "OLE function call failed. HResult is $80070002. GetLastError is $2");
    }
    fs::create_directories(MenuGroup());
    // The returned name ends in ".lnk", but the file written beside it is a ".desktop" entry. An
    // empty description leaves out the Comment line. A non-empty one is written as given, trailing
    // "/" included.
    EXPECT_EQ(setup::CreateMenuShortcut(target, "", "Programs"), MenuGroup() + "/ledra.lnk");
    EXPECT_EQ(ReadBytes(MenuGroup() + "/ledra.desktop").find("Comment="), std::string::npos);
    setup::CreateMenuShortcut(target, Distribution() + "/", "Programs");
    EXPECT_NE(ReadBytes(MenuGroup() + "/ledra.desktop").find("Comment=" + Distribution() + "/\n"),
              std::string::npos);

    fs::create_directories(Desktop());
    EXPECT_EQ(setup::CreateFolderShortcut(target, Distribution() + "/", Desktop() + "/"),
              Desktop() + "/ledra.lnk");
    EXPECT_EQ(ReadBytes(Desktop() + "/ledra.desktop").find("Comment="), std::string::npos);
    // A target holding a newline is refused with EShellOleError.
    EXPECT_THROW(setup::CreateFolderShortcut(target + "\n", "", Desktop() + "/"),
                 setup::EShellOleError);
}

// A stand-in gio on the PATH records what it is asked; without any gio nothing fails.
TEST_F(ShortcutTest, TheDesktopLauncherIsExecutableAndMarkedTrusted) {
    // The script appends each argument and a "|" to the file asked, so that file shows every call
    // made to gio.
    const std::string tools = machine.OtherFolder() + "tools";
    fs::create_directories(tools);
    const std::string asked = tools + "/asked";
    WriteBytes(tools + "/gio", "#!/bin/sh\nprintf '%s|' \"$@\" >> '" + asked + "'\n");
    fs::permissions(tools + "/gio", fs::perms(0755));
    const std::string path = std::getenv("PATH");
    fs::create_directories(Desktop());
    const std::string target = Distribution() + "/ledra.exe";

    // The first pass has the recording gio on PATH, the second an empty folder with no gio at all.
    // Both times the entry ends up executable by its owner and the call returns normally.
    for (const std::string& search : {tools, machine.OtherFolder() + "empty"}) {
        SCOPED_TRACE(search);
        setenv("PATH", search.c_str(), 1);
        const std::string link = setup::CreateFolderShortcut(target, "", Desktop() + "/");
        // PATH is put back right after each call so that the later steps find their usual tools.
        setenv("PATH", path.c_str(), 1);
        const auto mode = fs::status(Desktop() + "/ledra.desktop").permissions();
        EXPECT_EQ(mode & fs::perms::owner_exec, fs::perms::owner_exec);
        EXPECT_EQ(link, Desktop() + "/ledra.lnk");
    }
    // Only the first pass reached gio, and it asked once: set, the entry's path,
    // metadata::trusted, true.
    EXPECT_EQ(ReadBytes(asked), "set|" + Desktop() + "/ledra.desktop|metadata::trusted|true|");

    // The menu's entries are left to the menu.
    fs::create_directories(MenuGroup());
    setenv("PATH", tools.c_str(), 1);
    setup::CreateMenuShortcut(target, "", "Programs");
    setenv("PATH", path.c_str(), 1);
    // An unchanged file asked proves that CreateMenuShortcut made no gio call.
    EXPECT_EQ(ReadBytes(asked), "set|" + Desktop() + "/ledra.desktop|metadata::trusted|true|");
}

TEST_F(ShortcutTest, AMissingShellFolderIsAnError) {
    // "Programs" maps to the applications data folder and "desktop" to the home Desktop, both
    // without a trailing slash. An unknown name raises ERegistryException with the name in quotes.
    EXPECT_EQ(setup::GetShellFolder("Programs"), Applications());
    EXPECT_EQ(setup::GetShellFolder("desktop"), Desktop());
    try {
        setup::GetShellFolder("Startup");
        ADD_FAILURE() << "no error";
    } catch (const rtl::ERegistryException& e) {
        EXPECT_EQ(e.Message(), "\"Startup\" item not found in registry");
    }
}

}  // namespace
}  // namespace setup_testing

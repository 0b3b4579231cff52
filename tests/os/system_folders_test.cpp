// The program's own path, the XDG folders and the Windows directory that stands on them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/files.hpp"
#include "platform/os/help_file.hpp"
#include "platform/os/program_path.hpp"
#include "platform/os/shell.hpp"
#include "platform/os/windows_directory.hpp"
#include "platform/os/xdg_folders.hpp"
#include "tests/os/xdg_sandbox.hpp"

namespace os {
namespace {

using SystemFoldersTest = testing::XdgSandbox;

// ProgramFolder is ProgramFileName's folder with a trailing slash, so joining it with the name
// part gives the file back. Help files are looked up in that same folder.
TEST_F(SystemFoldersTest, TheProgramFolderHoldsTheProgramFileAndEndsWithASlash) {
    const std::string file = ProgramFileName();
    const std::string folder = ProgramFolder();
    ASSERT_TRUE(folder.ends_with('/'));
    EXPECT_EQ(folder + NamePart(file), file);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(HelpFilePath("ledra.hlp"), folder + "ledra.hlp");
}

// The sandbox points the variables at root/config and root/data. An empty or relative value is
// ignored, and the XDG defaults under HOME are used instead.
TEST_F(SystemFoldersTest, BaseFoldersFallBackToTheHomeFolderWhenUnsetOrRelative) {
    EXPECT_EQ(ConfigHome(), Root() + "/config");
    EXPECT_EQ(DataHome(), Root() + "/data");
    for (const char* relative : {"", "relative/config"}) {
        Set("XDG_CONFIG_HOME", relative);
        Set("XDG_DATA_HOME", relative);
        EXPECT_EQ(ConfigHome(), Root() + "/.config") << relative;
        EXPECT_EQ(DataHome(), Root() + "/.local/share") << relative;
    }
}

// user-dirs.dirs is read from the config home the sandbox set. $HOME is expanded and a CRLF line
// is accepted. A value missing its closing quote falls back to HOME plus the given name.
TEST_F(SystemFoldersTest, UserFoldersComeFromUserDirsOrTheirFallback) {
    EXPECT_EQ(UserFolder("DESKTOP", "Desktop"), Root() + "/Desktop");
    WriteWhole(Root() + "/config/user-dirs.dirs",
               "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
               "XDG_DESKTOP_DIR=\"/srv/desk top\"\r\n"
               "XDG_MUSIC_DIR=\"$HOME/Musik\n");
    EXPECT_EQ(UserFolder("DESKTOP", "Desktop"), "/srv/desk top");
    EXPECT_EQ(UserFolder("DOCUMENTS", "Documents"), Root() + "/Dokumente");
    EXPECT_EQ(UserFolder("MUSIC", "Music"), Root() + "/Music");
}

TEST_F(SystemFoldersTest, TheWindowsDirectoryIsMadeBelowTheDataFolderOnTheHomeDrive) {
    const std::string windows = WindowsDirectory();
    EXPECT_EQ(windows, Root() + "/data/kestrova/windows");
    EXPECT_TRUE(std::filesystem::is_directory(windows));
    EXPECT_EQ(WindowsDrive(), Root());
}

// Only an http or https scheme, in any case, with something after the slashes counts. Other
// schemes and local paths are refused.
TEST(ShellTest, OnlyHttpAndHttpsAreWebAddresses) {
    EXPECT_TRUE(IsWebAddress(MakerHomePage));
    EXPECT_TRUE(IsWebAddress("HTTP://example.com"));
    for (const char* local : {"/opt/kestrova/Help_HTM.htm", "Help_HTM.htm", "https://",
                              "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c"})
        EXPECT_FALSE(IsWebAddress(local)) << local;
}

}  // namespace
}  // namespace os

// Shell links as desktop entries: what they hold, how they quote, and what the desktop accepts.
#include "platform/os/shell_link.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/desktop_entry_check.hpp"
#include "tests/support/temp_folder.hpp"

namespace os {
namespace {

using testing_support::DesktopEntryProblems;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

// An executable file becomes an Application entry. Exec quotes the path as found on disk, Path and
// Comment come from the working directory and the description, and Name is the .lnk name without
// its extension. The .lnk name is written as a .desktop file beside it.
TEST(ShellLink, AProgramStartsItselfInItsFolder) {
    TempFolder folder;
    // Characters that the command line and the entry's own escapes give a meaning.
    const std::string dir = folder.Path("My $HOME \"100%\" `x` a\\b");
    fs::create_directory(dir);
    WriteBytes(dir + "/ledra.exe", "program");
    // Made executable, unlike Readme.txt in the next test, whose entry opens it through xdg-open
    // instead.
    fs::permissions(dir + "/ledra.exe", fs::perms(0755));
    ShellLink link;
    ASSERT_EQ(link.SetWorkingDirectory(dir + "/"), S_OK);
    ASSERT_EQ(link.SetPath(dir + "/LEDRA.EXE"), S_OK);  // found ignoring case
    ASSERT_EQ(link.SetDescription(dir + "/"), S_OK);
    const std::string linkPath = folder.Path("ledra.lnk");
    EXPECT_EQ(link.Save(linkPath), S_OK);

    const std::string escapedDir = folder.Folder() + "/My $HOME \"100%\" `x` a\\\\b/";
    EXPECT_EQ(ReadBytes(folder.Path("ledra.desktop")),
              "[Desktop Entry]\nType=Application\nName=ledra\n"
              "Comment=" +
                  escapedDir +
                  "\n"
                  "Exec=\"" +
                  folder.Folder() +
                  "/My \\\\$HOME \\\\\"100%%\\\\\" \\\\`x\\\\` a\\\\\\\\b/ledra.exe\"\n"
                  "Path=" +
                  escapedDir +
                  "\n"
                  "Icon=application-x-executable\n");
    EXPECT_EQ(DesktopEntryProblems(folder.Path("ledra.desktop")), "");
}

// With no working directory or description set, the entry has no Path, Comment or Icon line.
// DesktopEntry returns the entry text for the .lnk path it is given.
TEST(ShellLink, ADocumentOpensThroughTheDesktop) {
    TempFolder folder;
    WriteBytes(folder.Path("Readme.txt"), "text");
    ShellLink link;
    ASSERT_EQ(link.SetPath(folder.Path("Readme.txt")), S_OK);
    EXPECT_EQ(link.DesktopEntry(folder.Path("Readme.lnk")),
              "[Desktop Entry]\nType=Application\nName=Readme\nExec=xdg-open \"" +
                  folder.Path("Readme.txt") + "\"\n");
    ASSERT_EQ(link.Save(folder.Path("Readme.lnk")), S_OK);
    EXPECT_EQ(DesktopEntryProblems(folder.Path("Readme.desktop")), "");
}

TEST(ShellLink, RefusesWhatAnEntryCannotHoldAndReportsAFailedSave) {
    ShellLink link;
    ASSERT_EQ(link.SetPath("/a/b.exe"), S_OK);
    // A newline, tab or carriage return would split the line-based entry. Each setter refuses it
    // and keeps its earlier value, so the entry below still shows /a/b.exe.
    EXPECT_EQ(link.SetPath("/a/b\nExec=evil"), E_INVALIDARG);
    EXPECT_EQ(link.SetWorkingDirectory("/a\t"), E_INVALIDARG);
    EXPECT_EQ(link.SetDescription(std::string("x\r")), E_INVALIDARG);
    EXPECT_EQ(link.DesktopEntry("/m/b.lnk"),
              "[Desktop Entry]\nType=Application\nName=b\nExec=xdg-open \"/a/b.exe\"\n");

    TempFolder folder;
    // Saving into a folder that doesn't exist returns this failure code instead of S_OK.
    EXPECT_EQ(link.Save(folder.Path("missing/b.lnk")), static_cast<HResult>(0x80070002u));
}

}  // namespace
}  // namespace os

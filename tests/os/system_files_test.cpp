// The setup tools' file calls: copy, folders, deletes and attributes, with their error codes.
#include "platform/os/system_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/temp_folder.hpp"

namespace os {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

// symlink_status reads a link's own mode, so a check on a link never reports its target's mode.
fs::perms Mode(const std::string& path) { return fs::symlink_status(path).permissions(); }

// Counts the folder's direct entries; the tests use it to show that no temporary or stray file is
// left behind.
std::size_t Entries(const std::string& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The copy succeeds over a destination that only its owner can read. It replaces the content and
// gives the destination the source's 0750 mode, as it does for a new file; 0 means success.
TEST(CopyFile, CopiesContentAndModeOverAReadOnlyFile) {
    TempFolder folder;
    WriteBytes(folder.Path("tool.exe"), "program");
    fs::permissions(folder.Path("tool.exe"), fs::perms(0750));
    WriteBytes(folder.Path("old"), "old content");
    fs::permissions(folder.Path("old"), fs::perms::owner_read);

    EXPECT_EQ(CopyFile(folder.Path("tool.exe"), folder.Path("old")), 0);
    EXPECT_EQ(ReadBytes(folder.Path("old")), "program");
    EXPECT_EQ(Mode(folder.Path("old")), fs::perms(0750));
    EXPECT_EQ(CopyFile(folder.Path("tool.exe"), folder.Path("new")), 0);
    EXPECT_EQ(Mode(folder.Path("new")), fs::perms(0750));
    EXPECT_EQ(Entries(folder.Folder()), 3u);  // no temporary left
}

// Both the case-different name and the same name resolve to the source. The copy returns 0 without
// truncating the file or adding a second one.
TEST(CopyFile, ACopyOntoItselfKeepsTheFile) {
    TempFolder folder;
    WriteBytes(folder.Path("Readme.txt"), "text");
    // The destination found through its case-insensitive match is the source itself.
    EXPECT_EQ(CopyFile(folder.Path("Readme.txt"), folder.Path("README.TXT")), 0);
    EXPECT_EQ(CopyFile(folder.Path("Readme.txt"), folder.Path("Readme.txt")), 0);
    EXPECT_EQ(ReadBytes(folder.Path("Readme.txt")), "text");
    EXPECT_EQ(Entries(folder.Folder()), 1u);
}

TEST(CopyFile, AFailureKeepsTheOldDestination) {
    TempFolder folder;
    WriteBytes(folder.Path("dest"), "working");
    fs::create_directory(folder.Path("dir"));
    // Each failure returns its error code and must leave dest's text intact, including the rows
    // that copy from dest itself.
    const struct {
        const char* name;
        std::string source;
        std::string destination;
        int code;
    } rows[] = {
        {"missing source", folder.Path("none"), folder.Path("dest"), ERROR_FILE_NOT_FOUND},
        {"folder as source", folder.Path("dir"), folder.Path("dest"), ERROR_ACCESS_DENIED},
        {"missing folder", folder.Path("dest"), folder.Path("no/dest"), ERROR_FILE_NOT_FOUND},
        {"folder as destination", folder.Path("dest"), folder.Path("dir"), ERROR_ACCESS_DENIED},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CopyFile(row.source, row.destination), row.code);
        EXPECT_EQ(ReadBytes(folder.Path("dest")), "working");
    }
    // Only dest and dir remain, so no failed copy created a file or a temporary.
    EXPECT_EQ(Entries(folder.Folder()), 2u);
}

// CreateDirectory makes one level only, accepts a trailing slash, and reports an existing or
// parentless path. RemoveDirectory refuses a folder that holds a file. Both calls, like
// DeleteFile, find names ignoring case.
TEST(Directories, OneLevelAndOnlyWhenEmpty) {
    TempFolder folder;
    const std::string dir = folder.Path("Zandle Plan");
    EXPECT_EQ(CreateDirectory(dir + "/"), 0);
    EXPECT_EQ(CreateDirectory(dir), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(CreateDirectory(folder.Path("a/b")), ERROR_FILE_NOT_FOUND);
    WriteBytes(dir + "/mine.plan", "x");
    EXPECT_EQ(RemoveDirectory(dir), ERROR_DIR_NOT_EMPTY);
    EXPECT_TRUE(fs::exists(dir + "/mine.plan"));
    ASSERT_TRUE(DeleteFile(dir + "/MINE.plan"));
    EXPECT_EQ(RemoveDirectory(folder.Path("zandle plan")), 0);
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_NE(RemoveDirectory(dir), 0);
}

// Only a final name part ending in .lnk, in any case and with something before it, maps to
// .desktop. A .lnk folder or a bare .lnk stays as given.
TEST(Shortcuts, ALnkNameStandsForItsDesktopEntry) {
    EXPECT_EQ(ShortcutFileName("/m/Zandle Plan/ledra.lnk"), "/m/Zandle Plan/ledra.desktop");
    EXPECT_EQ(ShortcutFileName("/m/readme.LNK"), "/m/readme.desktop");
    EXPECT_EQ(ShortcutFileName("/m.lnk/readme.txt"), "/m.lnk/readme.txt");
    EXPECT_EQ(ShortcutFileName("/m/.lnk"), "/m/.lnk");

    TempFolder folder;
    WriteBytes(folder.Path("Readme.desktop"), "[Desktop Entry]\n");
    // The file calls apply the same mapping with a case-insensitive match, so readme.lnk reaches
    // Readme.desktop. The second delete fails because the entry is already gone.
    EXPECT_TRUE(FileExists(folder.Path("readme.lnk")));
    EXPECT_TRUE(ClearFileAttributes(folder.Path("readme.lnk")));
    EXPECT_TRUE(DeleteFile(folder.Path("readme.lnk")));
    EXPECT_FALSE(fs::exists(folder.Path("Readme.desktop")));
    EXPECT_FALSE(DeleteFile(folder.Path("readme.lnk")));
}

TEST(ClearFileAttributes, NeverFollowsALink) {
    TempFolder folder;
    WriteBytes(folder.Path("target"), "x");
    fs::permissions(folder.Path("target"), fs::perms::owner_read);
    fs::create_symlink(folder.Path("target"), folder.Path("link"));
    // On a symbolic link, ClearFileAttributes returns false and leaves the read-only target
    // unchanged.
    EXPECT_FALSE(ClearFileAttributes(folder.Path("link")));
    EXPECT_EQ(Mode(folder.Path("target")), fs::perms::owner_read);
    // Deleting the link leaves its target.
    EXPECT_TRUE(DeleteFile(folder.Path("link")));
    EXPECT_TRUE(fs::exists(folder.Path("target")));

    fs::create_directory(folder.Path("dir"));
    fs::permissions(folder.Path("dir"), fs::perms::owner_read | fs::perms::owner_exec);
    // On a folder it succeeds and adds at least owner write, which the read-and-execute mode
    // lacked.
    EXPECT_TRUE(ClearFileAttributes(folder.Path("dir")));
    EXPECT_NE(Mode(folder.Path("dir")) & fs::perms::owner_write, fs::perms::none);
}

}  // namespace
}  // namespace os

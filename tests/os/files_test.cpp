// Path parts, case-insensitive lookup, atomic replace and CR LF text files.
#include "platform/os/files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/rtl/exceptions.hpp"
#include "tests/support/temp_folder.hpp"

namespace os {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Only a slash ends the folder part, which keeps that slash. A backslash is an ordinary name
// character, so a path with only backslashes is all name.
TEST(PathParts, OnlySlashSeparatesFolders) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } rows[] = {
        {"/a/b/c.plan", "/a/b/", "c.plan"},
        {"/home/u/my\\plan.plan", "/home/u/", "my\\plan.plan"},
        {"C:\\Zandle Plan\\Double.plan", "", "C:\\Zandle Plan\\Double.plan"},
        {"a\\b/c", "a\\b/", "c"},
        {"c.plan", "", "c.plan"},
        {"dir/", "dir/", ""},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FolderPart(row.path), row.folder) << row.path;
        EXPECT_EQ(NamePart(row.path), row.name) << row.path;
    }
}

// A name in another case resolves to the single file whose name matches ignoring case. FileExists
// is true for such a name but false for a folder.
TEST(ResolveFileName, UsesTheOneMatchIgnoringCase) {
    TempFolder folder;
    WriteBytes(folder.Path("Double.plan"), "x");
    EXPECT_EQ(ResolveFileName(folder.Path("Double.plan")), folder.Path("Double.plan"));
    EXPECT_EQ(ResolveFileName(folder.Path("DOUBLE.PLAN")), folder.Path("Double.plan"));
    EXPECT_TRUE(FileExists(folder.Path("double.plan")));
    EXPECT_FALSE(FileExists(folder.Path("single.plan")));
    EXPECT_FALSE(FileExists(folder.Folder()));

    // Two candidates: no guessing.
    WriteBytes(folder.Path("DOUBLE.plan"), "y");
    // Once two files match ignoring case and neither exactly, the name comes back as given and
    // FileExists is false.
    EXPECT_EQ(ResolveFileName(folder.Path("double.plan")), folder.Path("double.plan"));
    EXPECT_FALSE(FileExists(folder.Path("double.plan")));
    // A path whose folder is missing comes back unchanged.
    EXPECT_EQ(ResolveFileName(folder.Path("nofolder/x")), folder.Path("nofolder/x"));
}

// Both sync modes replace the longer old content entirely, and the folder ends with the one file.
TEST(ReplaceFile, ReplacesContentAndLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder.Path("f.txt");
    for (Sync sync : {Sync::Flush, Sync::NoFlush}) {
        WriteBytes(path, "old content that is longer");
        ReplaceFile(path, "new", sync);
        EXPECT_EQ(ReadBytes(path), "new");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);
}

// Read-only is the owner's choice, which binds root too: the file stays, content and mode.
TEST(ReplaceFile, KeepsAReadOnlyFileAndTheOneALinkLeadsTo) {
    TempFolder folder;
    namespace fs = std::filesystem;
    WriteBytes(folder.Path("ro.txt"), "kept");
    fs::permissions(folder.Path("ro.txt"), fs::perms::owner_read | fs::perms::group_read);
    // The link to the read-only file is refused the same way. It stays a link, and no temporary is
    // left: the folder holds just two entries.
    fs::create_symlink("ro.txt", folder.Path("link.txt"));
    for (const char* name : {"ro.txt", "link.txt"}) {
        SCOPED_TRACE(name);
        try {
            ReplaceFile(folder.Path(name), "new");
            ADD_FAILURE() << "no error";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.Message(), "File access denied");
        }
        EXPECT_EQ(ReadBytes(folder.Path("ro.txt")), "kept");
        EXPECT_EQ(fs::status(folder.Path("ro.txt")).permissions(),
                  fs::perms::owner_read | fs::perms::group_read);
    }
    EXPECT_TRUE(fs::is_symlink(folder.Path("link.txt")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Folder()), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, KeepsTheFilesPermissionsAndFollowsItsLink) {
    TempFolder folder;
    namespace fs = std::filesystem;
    const std::string path = folder.Path("private.plan");
    WriteBytes(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // The replacement keeps the owner-only read and write mode of the file it replaces.
    ReplaceFile(path, "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Links from elsewhere, relative and absolute, and a link to a link.
    fs::create_directory(folder.Path("plans"));
    fs::create_directory(folder.Path("links"));
    const std::string real = folder.Path("plans/real.plan");
    WriteBytes(real, "old");
    // The relative target is taken from the link's own folder. The chained link resolves through
    // relative.plan to the same file.
    fs::create_symlink("../plans/real.plan", folder.Path("links/relative.plan"));
    fs::create_symlink(real, folder.Path("links/absolute.plan"));
    fs::create_symlink("relative.plan", folder.Path("links/chained.plan"));
    // Each pass writes the link's own name, so each check sees a new write reach real.plan through
    // a link that stays a link.
    for (const char* link : {"links/relative.plan", "links/absolute.plan", "links/chained.plan"}) {
        SCOPED_TRACE(link);
        ReplaceFile(folder.Path(link), link);
        EXPECT_TRUE(fs::is_symlink(folder.Path(link)));
        EXPECT_EQ(ReadBytes(real), link);
    }
    // No temporary is left beside either the links or their target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("links")), fs::directory_iterator()),
              3);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("plans")), fs::directory_iterator()),
              1);

    // A link to itself never resolves, so the replace raises the file error.
    fs::create_symlink("loop", folder.Path("loop"));
    EXPECT_THROW(ReplaceFile(folder.Path("loop"), "x"), rtl::EInOutError);
}

// A save killed while it writes: the file size limit stops it with SIGXFSZ in mid-write.
void KilledSave(const std::string& path) {
    // The child lowers the file size limit to 16 bytes, so writing 4096 raises SIGXFSZ, whose
    // default action ends it mid-write. A save that finished would reach _exit(0) and fail the
    // signal check.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        ReplaceFile(path, std::string(4096, 'x'), Sync::NoFlush);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(ReplaceFile, ASaveSweepsTheLeftoversOfKilledSavesOfTheSameFile) {
    TempFolder folder;
    const std::string path = folder.Path("a.plan");
    const std::string other = folder.Path("b.plan");
    // Counts names beginning with a dot, the form the temporaries take here.
    const auto leftovers = [&] {
        int hidden = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Folder()))
            hidden += entry.path().filename().string().starts_with('.');
        return hidden;
    };
    // Each killed save leaves one temporary. The third, of a.plan again, removes a.plan's earlier
    // one, so the count stays at 2.
    KilledSave(path);
    KilledSave(other);
    ASSERT_EQ(leftovers(), 2);
    KilledSave(path);  // sweeps the first one's leftover and leaves its own
    ASSERT_EQ(leftovers(), 2);

    // A whole save removes only its own file's leftover, and b.plan's goes with b.plan's save.
    ReplaceFile(path, "whole");
    EXPECT_EQ(ReadBytes(path), "whole");
    EXPECT_EQ(leftovers(), 1);  // the other file's
    ReplaceFile(other, "whole");
    EXPECT_EQ(leftovers(), 0);

    // The temporary name is short: the longest legal name can be saved.
    const std::string longest = folder.Path(std::string(255, 'n'));
    ReplaceFile(longest, "x");
    EXPECT_EQ(ReadBytes(longest), "x");
}

TEST(ReplaceFile, FailuresRaiseThePlatformsMessage) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path("dir"));
    try {
        // A folder as target gives access denied with code 5. A missing folder gives file not
        // found.
        ReplaceFile(folder.Path("dir"), "x");
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "File access denied");
        EXPECT_EQ(e.ErrorCode, 5);
    }
    try {
        ReplaceFile(folder.Path("missing/f"), "x");
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "File not found");
    }
}

// Adds owner write to a read-only file and returns true. For a file that does not exist it returns
// false.
TEST(ClearFileAttributes, MakesAFileWritable) {
    TempFolder folder;
    const std::string path = folder.Path("ro");
    WriteBytes(path, "x");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_TRUE(ClearFileAttributes(path));
    EXPECT_NE(std::filesystem::status(path).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    EXPECT_FALSE(ClearFileAttributes(folder.Path("none")));
}

// WriteTextFile ends every line, the last too, with CR LF and keeps an empty line. The reader ends
// a line at LF and drops one CR before it, so the third line reads as c\r. A last line without an
// end is still read, and past the end ReadLine gives an empty string.
TEST(TextFile, ReadsCrLfAndLfAndPastTheEnd) {
    TempFolder folder;
    const std::string path = folder.Path("t.txt");
    WriteTextFile(path, {"one", "", "three"});
    EXPECT_EQ(ReadBytes(path), "one\r\n\r\nthree\r\n");

    WriteBytes(path, "a\r\nb\nc\r\r\nlast");
    TextFileReader reader(path);
    EXPECT_EQ(reader.ReadLine(), "a");
    EXPECT_EQ(reader.ReadLine(), "b");
    EXPECT_EQ(reader.ReadLine(), "c\r");
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "last");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
}

// The 200000-character line comes back whole, and the next line starts right after its CR LF.
TEST(TextFile, ALineLongerThanTheBuffer) {
    TempFolder folder;
    const std::string path = folder.Path("long.txt");
    const std::string line(200000, 'x');
    WriteBytes(path, line + "\r\nnext");
    TextFileReader reader(path);
    EXPECT_EQ(reader.ReadLine(), line);
    EXPECT_EQ(reader.ReadLine(), "next");
}

// Opening a file that does not exist, or a folder, raises the file error.
TEST(TextFile, OpeningFailuresRaise) {
    TempFolder folder;
    EXPECT_THROW(TextFileReader(folder.Path("none")), rtl::EInOutError);
    EXPECT_THROW(TextFileReader(folder.Folder()), rtl::EInOutError);
}

}  // namespace
}  // namespace os

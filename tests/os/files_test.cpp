// Path parts, case-insensitive lookup, atomic replace and CR LF text files.
#include "platform/os/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/exceptions.hpp"
#include "tests/support/temp_folder.hpp"

namespace os {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(PathParts, TakeBothSeparators) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } rows[] = {
        {"/a/b/c.plan", "/a/b/", "c.plan"},
        {"C:\\Zandle Plan\\Double.plan", "C:\\Zandle Plan\\", "Double.plan"},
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
    EXPECT_EQ(ResolveFileName(folder.Path("double.plan")), folder.Path("double.plan"));
    EXPECT_FALSE(FileExists(folder.Path("double.plan")));
    EXPECT_EQ(ResolveFileName(folder.Path("nofolder/x")), folder.Path("nofolder/x"));
}

TEST(ReplaceFile, ReplacesContentAndModeAndLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder.Path("f.txt");
    for (Sync sync : {Sync::Flush, Sync::NoFlush}) {
        WriteBytes(path, "old content that is longer");
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        ReplaceFile(path, "new", sync);
        EXPECT_EQ(ReadBytes(path), "new");
        EXPECT_NE(std::filesystem::status(path).permissions() & std::filesystem::perms::owner_write,
                  std::filesystem::perms::none);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ReplaceFile, FailuresRaiseThePlatformsMessage) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path("dir"));
    try {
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

TEST(TextFile, ALineLongerThanTheBuffer) {
    TempFolder folder;
    const std::string path = folder.Path("long.txt");
    const std::string line(200000, 'x');
    WriteBytes(path, line + "\r\nnext");
    TextFileReader reader(path);
    EXPECT_EQ(reader.ReadLine(), line);
    EXPECT_EQ(reader.ReadLine(), "next");
}

TEST(TextFile, OpeningFailuresRaise) {
    TempFolder folder;
    EXPECT_THROW(TextFileReader(folder.Path("none")), rtl::EInOutError);
    EXPECT_THROW(TextFileReader(folder.Folder()), rtl::EInOutError);
}

}  // namespace
}  // namespace os

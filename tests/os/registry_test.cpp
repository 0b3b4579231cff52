// The settings store: names, types, missing values, deletion, vanished keys, damaged files.
#include "platform/os/registry.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "platform/os/registry_store.hpp"
#include "platform/os/shell_folders.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/os/xdg_sandbox.hpp"
#include "tests/support/stored_settings.hpp"

namespace os {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::string_literals;

using kestrova::SettingsKey;
using test_support::Settings;

// Each test runs in the XdgSandbox fixture, whose Root() the tests also use as the home for the
// XDG folders.
class RegistryTest : public testing::XdgSandbox {
  protected:
    static std::string StoreText(RegistryRoot root) {
        // Gives the file text behind a root's store as the last write left it.
        return ReadWhole(RegistryStore(root).FileName());
    }

    // Returns the message of an ERegistryException thrown by the action, or a fixed marker when
    // none is thrown; any other exception type passes through and fails the test.
    static std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const rtl::ERegistryException& error) {
            return error.Message();
        }
        return "no ERegistryException";
    }
};

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
    Registry installer = Settings(true);
    installer.WriteString("Install", "/home/u/Zandle Plan");

    Registry uninstaller;
    // A second object, on its own root key, reads what the first one wrote through key and value
    // names spelled in other cases.
    uninstaller.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(uninstaller.KeyExists("\\SOFTWARE\\valmoor technology\\FERROWISE"));
    ASSERT_TRUE(uninstaller.OpenKey("\\software\\Valmoor Technology\\ferrowise", false));
    EXPECT_TRUE(uninstaller.ValueExists("install"));
    EXPECT_EQ(uninstaller.ReadString("INSTALL"), "/home/u/Zandle Plan");

    // A write under a lower-case name replaces the existing value in place and keeps its first
    // spelling, "Install", so the file holds no second entry.
    uninstaller.WriteString("install", "/elsewhere");
    const std::string text = StoreText(HKEY_LOCAL_MACHINE);
    EXPECT_THAT(text, HasSubstr("[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology\\Ferrowise]\r\n"
                                "\"Install\"=\"/elsewhere\"\r\n"));
    EXPECT_THAT(text, Not(HasSubstr("\"install\"")));
}

TEST_F(RegistryTest, KeyPathsFromTheRootOrFromTheOpenKey) {
    Registry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // A path with a leading backslash starts at the root. Without one it is taken below the open
    // key, and empty parts from trailing or doubled backslashes are dropped, as CurrentPath shows.
    ASSERT_TRUE(registry.OpenKey("\\Software\\", true));
    ASSERT_TRUE(registry.OpenKey("Valmoor Technology\\\\Ferrowise", true));
    EXPECT_EQ(registry.CurrentPath(), "Software\\Valmoor Technology\\Ferrowise");
    // A failed open leaves the current key as it was.
    EXPECT_FALSE(registry.OpenKey("Missing", false));
    EXPECT_EQ(registry.CurrentPath(), "Software\\Valmoor Technology\\Ferrowise");
    EXPECT_TRUE(registry.KeyExists(SettingsKey));
}

TEST_F(RegistryTest, ValuesKeepTheirTypeAndText) {
    Registry registry = Settings(true);
    for (rtl::Integer value : {0, 20, -1, INT_MIN, INT_MAX}) {
        registry.WriteInteger("myTop", value);
        // Each read goes through a fresh object, so the value must come back from the file; the
        // extremes check the sign and all 32 bits.
        EXPECT_EQ(Settings(true).ReadInteger("MYTOP"), value);
    }
    const std::string path = "C:\\Plans\\\"Quoted\" name\r\nsecond line.plan";
    registry.WriteString("PathFileName", path);
    EXPECT_EQ(Settings(true).ReadString("PathFileName"), path);
    // In the file, backslashes, quotes, CR and LF are written as escapes, all on one line.
    EXPECT_THAT(StoreText(HKEY_LOCAL_MACHINE),
                HasSubstr("\"PathFileName\"=\"C:\\\\Plans\\\\\\\"Quoted\\\" "
                          "name\\r\\nsecond line.plan\"\r\n"));

    // The length of 14 keeps the NUL in the string, but the store keeps only the text before it.
    registry.WriteString("text", std::string("up to\0not this", 14));
    EXPECT_EQ(Settings(true).ReadString("text"), "up to");
}

TEST_F(RegistryTest, MissingValuesAndTypeErrors) {
    Registry registry = Settings(true);
    registry.WriteInteger("myTop", 20);
    registry.WriteString("PathFileName", "/p/Double.plan");
    struct Case {
        const char* what;
        std::function<void()> read;
        std::string expectedError;
    };
    // A missing value and a value of the other type give two different messages, both naming the
    // value.
    const std::vector<Case> cases = {
        {"missing integer", [&] { registry.ReadInteger("myLeft"); },
         "Failed to get data for 'myLeft'"},
        {"string read as integer", [&] { registry.ReadInteger("PathFileName"); },
         "Invalid data type for 'PathFileName'"},
        {"integer read as string", [&] { registry.ReadString("myTop"); },
         "Invalid data type for 'myTop'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.expectedError) << c.what;

    // ReadString gives an empty text for a missing value, where ReadInteger throws.
    EXPECT_EQ(registry.ReadString("Missing"), "");
    EXPECT_FALSE(registry.ValueExists("Missing"));
    // Writing a text over an integer changes the value's type.
    registry.WriteString("myTop", "now a text");
    EXPECT_EQ(registry.ReadString("myTop"), "now a text");
}

TEST_F(RegistryTest, WithoutAnOpenKeyReadsFindNothingAndWritesFail) {
    Registry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // OpenKey with false does not create the key, as KeyExists still shows at the end.
    EXPECT_FALSE(registry.OpenKey(SettingsKey, false));
    EXPECT_FALSE(registry.ValueExists("myTop"));
    EXPECT_EQ(registry.ReadString("PathFileName"), "");
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("myTop"); }), "Failed to get data for 'myTop'");
    EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("myTop", 1); }),
              "Failed to set data for 'myTop'");
    EXPECT_FALSE(registry.KeyExists(SettingsKey));
}

// "Zandle.Planner" shares the prefix "Zandle.Plan" with the deleted key, so it proves that
// deletion matches whole key names and not prefixes.
TEST_F(RegistryTest, DeleteKeyRemovesEverythingBelowItAndNothingBeside) {
    Registry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    ASSERT_TRUE(registry.OpenKey("\\Zandle.Plan\\shell\\open", true));
    // The empty name stands for the key's default value.
    registry.WriteString("", "open it");
    ASSERT_TRUE(registry.OpenKey("\\Zandle.Plan\\defaulticon", true));
    ASSERT_TRUE(registry.OpenKey("\\Zandle.Planner", true));
    registry.WriteInteger("kept", 1);

    // The open key is still \Zandle.Planner, so reading "kept" afterwards shows it survived; a
    // second delete finds nothing and gives false.
    EXPECT_TRUE(registry.DeleteKey("\\ZANDLE.PLAN"));
    for (const char* gone : {"\\Zandle.Plan", "\\Zandle.Plan\\shell", "\\Zandle.Plan\\shell\\open",
                             "\\Zandle.Plan\\defaulticon"})
        EXPECT_FALSE(registry.KeyExists(gone)) << gone;
    EXPECT_EQ(registry.ReadInteger("kept"), 1);
    EXPECT_FALSE(registry.DeleteKey("\\Zandle.Plan"));

    // A key created again after deletion starts empty, without the old default value.
    ASSERT_TRUE(registry.OpenKey("\\Zandle.Plan\\shell\\open", true));
    EXPECT_FALSE(registry.ValueExists(""));
}

TEST_F(RegistryTest, TheParentsADeletedKeyLeavesEmptyGoAndAnEmptyStoreLeavesNoFile) {
    const std::string fileName = RegistryStore(HKEY_LOCAL_MACHINE).FileName();
    Registry registry = Settings(true);
    registry.WriteInteger("myTop", 20);
    ASSERT_TRUE(registry.OpenKey("\\Software\\Valmoor Technology\\Other", true));
    registry.WriteInteger("kept", 1);
    ASSERT_TRUE(registry.OpenKey("\\Software\\Valmoor Technology", false));
    registry.WriteInteger("maker", 2);

    // A parent with a value stays, and so does one with another key in it.
    EXPECT_TRUE(registry.DeleteKeyWithEmptyParents("\\software\\valmoor technology\\other"));
    EXPECT_EQ(StoreText(HKEY_LOCAL_MACHINE),
              "Windows Registry Editor Version 5.00\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology\\Ferrowise]\r\n"
              "\"myTop\"=dword:00000014\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology]\r\n"
              "\"maker\"=dword:00000002\r\n\r\n");
    // Deleted on its own, a key keeps its parent, empty.
    ASSERT_TRUE(registry.DeleteKey("\\Software\\Valmoor Technology"));
    // Recreates the settings key, so its chain of parents holds nothing else.
    Settings(true).WriteInteger("myTop", 20);

    // The last key goes with every parent, and the file and its lock with it.
    EXPECT_TRUE(registry.DeleteKeyWithEmptyParents(SettingsKey));
    EXPECT_FALSE(registry.KeyExists("\\Software"));
    EXPECT_FALSE(std::filesystem::exists(fileName));
    EXPECT_FALSE(std::filesystem::exists(fileName + ".lock"));
    EXPECT_FALSE(registry.DeleteKeyWithEmptyParents(SettingsKey));

    // A later write finds a store as before the first one.
    Settings(true).WriteInteger("myTop", 30);
    EXPECT_EQ(Settings().ReadInteger("myTop"), 30);
}

TEST_F(RegistryTest, AKeyDeletedByAnotherObjectStaysDeleted) {
    Registry planner = Settings(true);
    planner.WriteInteger("myTop", 20);

    Registry uninstaller;
    uninstaller.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(uninstaller.DeleteKey(SettingsKey));

    EXPECT_FALSE(planner.ValueExists("myTop"));
    // The planner's open key has vanished, so writes through it throw instead of creating the key
    // again.
    EXPECT_EQ(ErrorOf([&] { planner.WriteInteger("myTop", 30); }),
              "Failed to set data for 'myTop'");
    EXPECT_EQ(ErrorOf([&] { planner.WriteString("PathFileName", "x"); }),
              "Failed to set data for 'PathFileName'");
    EXPECT_FALSE(uninstaller.KeyExists(SettingsKey));
    EXPECT_FALSE(planner.OpenKey(SettingsKey, false));
}

TEST_F(RegistryTest, RootKeysAreSeparateStores) {
    Registry registry = Settings(true);
    registry.WriteInteger("myTop", 20);
    registry.SetRootKey(HKEY_CURRENT_USER);
    // Changing the root key closes the open key.
    EXPECT_FALSE(registry.CurrentPath().has_value());
    EXPECT_FALSE(registry.KeyExists(SettingsKey));
}

// Runs `writer` in `processes` child processes at once, each with its number, and expects
// every one to end with status 0 (a thrown exception ends it with 1).
void ExpectEveryProcessSucceeds(int processes, const std::function<int(int)>& writer) {
    // Each child runs the writer and leaves through _exit, which skips atexit handlers and stdio
    // flushing inherited from the test process. A writer's return value becomes the exit status,
    // and any exception leaves status at 1.
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 1;
            try {
                status = writer(p);
            } catch (...) {
            }
            _exit(status);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        // The parent waits for every child and requires a normal exit with status 0.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

TEST_F(RegistryTest, WritersInSeveralProcessesLoseNoUpdate) {
    // Creates the settings key once before the children start.
    Settings(true);
    constexpr int Processes = 4;
    constexpr int Writes = 25;
    // Four processes each write 25 distinct names into the same key; all 100 values must be
    // present afterwards, so no process may write the file over another's change.
    ExpectEveryProcessSucceeds(Processes, [](int p) {
        Registry registry = Settings(true);
        for (int w = 0; w < Writes; ++w)
            registry.WriteInteger("p" + std::to_string(p) + "w" + std::to_string(w), w);
        return 0;
    });
    Registry registry = Settings(true);
    for (int p = 0; p < Processes; ++p)
        for (int w = 0; w < Writes; ++w)
            EXPECT_EQ(registry.ReadInteger("p" + std::to_string(p) + "w" + std::to_string(w)), w);
}

// Each update that leaves the store empty removes its lock file: the writers that were waiting
// for that lock take a new one, so no two change the store at once.
TEST_F(RegistryTest, WritersThatEmptyTheStoreAgainAndAgainLoseNoUpdate) {
    constexpr int Processes = 4;
    constexpr int Rounds = 40;
    ExpectEveryProcessSucceeds(Processes, [](int p) {
        // Each process works on its own key, yet all share one store file.
        const std::string key = "\\Writer " + std::to_string(p) + "\\Sub";
        Registry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        for (int round = 0; round < Rounds; ++round) {
            // The return of OpenKey is ignored; if it fails, WriteInteger throws and the child
            // exits with 1.
            registry.OpenKey(key, true);
            registry.WriteInteger("round", round);
            // Status 2 marks a round whose value was not read back as written.
            if (registry.ReadInteger("round") != round) return 2;
            // Each round can empty the whole store, removing the file and its lock while other
            // writers wait for it.
            registry.DeleteKeyWithEmptyParents(key);
        }
        return 0;
    });
    const std::string fileName = RegistryStore(HKEY_LOCAL_MACHINE).FileName();
    // After every round has deleted its key, neither the file nor the lock is left.
    EXPECT_FALSE(std::filesystem::exists(fileName));
    EXPECT_FALSE(std::filesystem::exists(fileName + ".lock"));
}

TEST_F(RegistryTest, ADamagedStoreFileIsReportedAndLeftAsItWas) {
    const std::string header =
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology\\Ferrowise]\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"binary", header + "\"myTop\"=dword:\0\0\x14\x01\r\n"s, "binary data"},
        {"truncated in a value", header + "\"myTop\"=dwo", "line 4: a value of unknown form"},
        {"truncated in a text", header + "\"PathFileName\"=\"/home/u/Dou",
         "line 4: a text without its closing quote"},
        {"bad escape", header + "\"PathFileName\"=\"C:\\Plans\"\r\n", "line 4: an unknown escape"},
        {"long dword", header + "\"myTop\"=dword:000000014\r\n", "line 4: a dword"},
        {"value outside a key", "\"myTop\"=dword:00000014\r\n", "line 1: a value outside any key"},
        {"another root", "[HKEY_CURRENT_USER\\Software]\r\n", "line 1: a key outside"},
        {"unclosed key", "[HKEY_LOCAL_MACHINE\\Software\r\n", "line 1: a key name without"},
        {"stray text", header + "myTop=20\r\n", "line 4: unexpected text"},
        {"binary value cut off", header + "\"b\"=hex:01,02,\\\r\n", "ends with the file"},
        {"huge", header + std::string(MaxRegistryFileSize, ';'), "larger than"},
    };
    const std::string fileName = RegistryStore(HKEY_LOCAL_MACHINE).FileName();
    for (const Case& c : cases) {
        WriteWhole(fileName, c.text);
        Registry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // Even an open that may create the key must throw, naming the file and the reason.
        const std::string error = ErrorOf([&] { registry.OpenKey(SettingsKey, true); });
        EXPECT_THAT(error, HasSubstr("The settings file " + fileName + " is damaged")) << c.what;
        EXPECT_THAT(error, HasSubstr(c.reason)) << c.what;
        // KeyExists throws on a damaged store rather than answering false.
        EXPECT_THAT(ErrorOf([&] { registry.KeyExists(SettingsKey); }), HasSubstr("damaged"))
            << c.what;
        // The damaged file is never rewritten.
        EXPECT_EQ(ReadWhole(fileName), c.text) << c.what;
    }
}

TEST_F(RegistryTest, KeysBeyondTheStoresBoundsAreDamage) {
    // Builds a path of count levels, each a backslash and the given name.
    const auto levels = [](std::size_t count, const std::string& name) {
        std::string path;
        for (std::size_t i = 0; i < count; ++i) path += "\\" + name;
        return path;
    };
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // The bounds are 512 levels, 255 characters for a key name and 16383 for a value name. The
    // 40,000-level case checks that a very deep path is still reported.
    const std::vector<Case> cases = {
        {"40,000 levels", "[HKEY_LOCAL_MACHINE" + levels(40000, "a") + "]\r\n", "deeper than 512"},
        {"513 levels", "[HKEY_LOCAL_MACHINE" + levels(513, "a") + "]\r\n", "deeper than 512"},
        {"a key name of 256", "[HKEY_LOCAL_MACHINE\\" + std::string(256, 'k') + "]\r\n",
         "longer than 255"},
        {"a value name of 16,384",
         "[HKEY_LOCAL_MACHINE\\k]\r\n\"" + std::string(16384, 'v') + "\"=dword:1\r\n",
         "line 2: a value name longer than 16383"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(ErrorOf([&] { RegistryFile::Parse(c.text, HKEY_LOCAL_MACHINE, "f"); }),
                    AllOf(HasSubstr("The settings file f is damaged"), HasSubstr(c.reason)));
    }
    // The bounds themselves are sound.
    const std::string deepest = levels(512, std::string(255, 'k'));
    EXPECT_TRUE(
        RegistryFile::Parse("[HKEY_LOCAL_MACHINE" + deepest + "]\r\n", HKEY_LOCAL_MACHINE, "f")
            .KeyExists(deepest));
    Registry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // The Registry object refuses a path one level too deep: OpenKey gives false and CreateKey
    // throws.
    EXPECT_FALSE(registry.OpenKey(levels(513, "a"), true));
    EXPECT_THAT(ErrorOf([&] { registry.CreateKey(levels(513, "a")); }),
                HasSubstr("Failed to create key"));
}

TEST_F(RegistryTest, ARewriteAddsNoParentsAndStaysNearTheSizeRead) {
    std::string text = "[HKEY_LOCAL_MACHINE\\Software\\Deep\\Deeper\\Deepest]\n";
    // 5000 default values ("@") in one key: the last one wins, 4999 % 10 = 9.
    for (int i = 0; i < 5000; ++i) text += "@=dword:" + std::to_string(i % 10) + "\n";
    for (int i = 0; i < 5000; ++i) text += "\"v" + std::to_string(i) + "\"=dword:1\n";
    const RegistryFile file = RegistryFile::Parse(text, HKEY_LOCAL_MACHINE, "f");
    // The parents exist for KeyExists but have no entry of their own, so FindKey returns null and
    // Format writes no section for them.
    EXPECT_TRUE(file.KeyExists("\\software\\deep"));
    EXPECT_EQ(file.FindKey("\\software\\deep"), nullptr);

    const std::string written = file.Format(HKEY_LOCAL_MACHINE);
    EXPECT_THAT(written, Not(HasSubstr("[HKEY_LOCAL_MACHINE\\Software]")));
    EXPECT_THAT(written, HasSubstr("@=dword:00000009\r\n\"v0\"=dword:00000001\r\n"));
    // Collapsing the repeated "@" lines keeps the output within twice the input size; formatting
    // the parsed output gives the same text.
    EXPECT_LE(written.size(), 2 * text.size());
    EXPECT_EQ(RegistryFile::Parse(written, HKEY_LOCAL_MACHINE, "f").Format(HKEY_LOCAL_MACHINE),
              written);

    // A new key below an existing one takes its spelling; deleting it keeps its parent.
    Registry registry = Settings(true);
    // The new Sub key takes the spelling already stored for its parents.
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\valmoor technology\\Ferrowise\\Sub", true));
    EXPECT_THAT(StoreText(HKEY_LOCAL_MACHINE),
                HasSubstr("[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology\\Ferrowise\\Sub]"));
    // DeleteKey removes only the named key and below, keeping its empty parent "Software".
    EXPECT_TRUE(registry.DeleteKey("\\Software\\Valmoor Technology"));
    EXPECT_TRUE(registry.KeyExists("\\Software"));
    EXPECT_FALSE(registry.KeyExists("\\Software\\Valmoor Technology"));
}

TEST_F(RegistryTest, AStoreThatWouldGrowTooLargeToReadIsNotWritten) {
    std::string text = "[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology\\Ferrowise]\n";
    // Fills the file to within 32 bytes of the limit, which is still readable.
    for (int i = 0; text.size() < MaxRegistryFileSize - 32; ++i)
        text += "\"v" + std::to_string(i) + "\"=dword:1\n";
    const std::string fileName = RegistryStore(HKEY_LOCAL_MACHINE).FileName();
    WriteWhole(fileName, text);
    Registry registry = Settings(true);
    EXPECT_EQ(registry.ReadInteger("v0"), 1);
    // A write that would push the file past the limit throws and leaves the file as it was.
    EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("myTop", 20); }),
              "The settings file " + fileName + " would grow larger than a settings file can be.");
    EXPECT_EQ(ReadWhole(fileName), text);
}

TEST_F(RegistryTest, AnExistingKeyIsReadWithoutWriteAccess) {
    Settings(true).WriteInteger("myTop", 30);
    // The folder is read-only for the user; the lock a directory, which no one can open for
    // writing, not even an administrator.
    const std::string fileName = RegistryStore(HKEY_LOCAL_MACHINE).FileName();
    // A directory at the lock's path can never be opened for writing, and the read-only folder
    // stops a new lock or store file from being made.
    std::filesystem::remove(fileName + ".lock");
    std::filesystem::create_directory(fileName + ".lock");
    std::filesystem::permissions(
        std::filesystem::path(fileName).parent_path(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Registry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Opening an existing key with create set still succeeds, and reads work; only writes and
    // creating a new key fail.
    ASSERT_TRUE(registry.OpenKey(SettingsKey, true));
    EXPECT_EQ(registry.ReadInteger("myTop"), 30);
    EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("myTop", 40); }),
              "Failed to set data for 'myTop'");
    EXPECT_FALSE(registry.OpenKey("\\Software\\Other", true));
    // Restores write access so the sandbox can remove the folder.
    std::filesystem::permissions(std::filesystem::path(fileName).parent_path(),
                                 std::filesystem::perms::owner_all);
}

TEST_F(RegistryTest, OnlyARegularFileIsAStore) {
    const std::string fileName = RegistryStore(HKEY_LOCAL_MACHINE).FileName();
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path());
    // A FIFO at the store's path must be refused with its own message.
    ASSERT_EQ(mkfifo(fileName.c_str(), 0600), 0);
    Registry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(ErrorOf([&] { registry.OpenKey(SettingsKey, true); }),
              "The settings file " + fileName + " cannot be read: it is not a regular file.");
}

TEST_F(RegistryTest, ToleratedFormsAreReadAndOtherTypesSurviveARewrite) {
    const std::string fileName = RegistryStore(HKEY_LOCAL_MACHINE).FileName();
    // The hand-written file mixes a byte-order mark, the older header, LF endings, a comment, a
    // lower-case root, trailing spaces, spaces around "=", upper-case DWORD and hex digits, a
    // short dword, a default value, a hex(2) value continued over two lines, and the same key
    // twice.
    WriteWhole(fileName,
               "\xEF\xBB\xBFREGEDIT4\n"
               "; written by hand\n"
               "\n"
               "[hkey_local_machine\\Software\\Valmoor Technology\\Ferrowise]  \n"
               "\"myTop\" = DWORD:0000001E\n"
               "@=\"default\"\n"
               "\"blob\"=hex(2):41,00,\\\n"
               "  42,00\n"
               "[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology\\Ferrowise]\n"
               "\"myLeft\"=dword:14\n");
    Registry registry = Settings(true);
    // DWORD:0000001E is 30, and the short dword 14 in the repeated key section is 20; both
    // sections merge into one key.
    EXPECT_EQ(registry.ReadInteger("myTop"), 30);
    EXPECT_EQ(registry.ReadInteger("myLeft"), 20);
    EXPECT_EQ(registry.ReadString(""), "default");
    EXPECT_TRUE(registry.ValueExists("blob"));
    // A value of an unhandled type still exists, but reading it as text is a type error.
    EXPECT_EQ(ErrorOf([&] { registry.ReadString("blob"); }), "Invalid data type for 'blob'");

    registry.WriteInteger("myHeight", 574);
    // The rewrite keeps the hex(2) value with its line break and indent, now with CRLF endings.
    EXPECT_THAT(ReadWhole(fileName), HasSubstr("\"blob\"=hex(2):41,00,\\\r\n  42,00\r\n"));
    EXPECT_EQ(Settings(true).ReadInteger("myTop"), 30);
}

TEST_F(RegistryTest, ShellFoldersAreSeededFromTheXdgFoldersOnlyWhenTheKeyIsMissing) {
    // The sandbox's HOME is Root(), so $HOME/Schreibtisch becomes Root() + "/Schreibtisch".
    WriteWhole(Root() + "/config/user-dirs.dirs",
               "# written by xdg-user-dirs-update\n"
               "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    Registry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    // The shell folders key does not exist in the store yet, so it is seeded from the XDG folders,
    // and its names then match in any case.
    ASSERT_TRUE(registry.KeyExists(std::string(ShellFoldersKey)));
    ASSERT_TRUE(
        registry.OpenKey("\\software\\microsoft\\windows\\currentversion\\explorer\\shell "
                         "folders",
                         false));
    EXPECT_EQ(registry.ReadString("desktop"), Root() + "/Schreibtisch");
    // A folder not set in user-dirs.dirs comes from the XDG data folder.
    EXPECT_EQ(registry.ReadString("programs"), Root() + "/data/applications");

    // Once the store holds the key, only its values count: Desktop comes from the file, and no
    // Programs value is added.
    WriteWhole(RegistryStore(HKEY_CURRENT_USER).FileName(),
               "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
               "Folders]\r\n\"Desktop\"=\"/d\"\r\n");
    EXPECT_EQ(registry.ReadString("Desktop"), "/d");
    EXPECT_FALSE(registry.ValueExists("Programs"));
}

}  // namespace
}  // namespace os

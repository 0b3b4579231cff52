// The installer: its window, the copies, the questions, the shortcuts and the "Install" value.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <map>

#include "platform/os/registry_store.hpp"
#include "platform/os/shell_folders.hpp"
#include "setup/install_folder.hpp"
#include "tests/setup/setup_machine.hpp"
#include "tests/support/control_looks.hpp"
#include "tests/support/desktop_entry_check.hpp"

namespace setup_testing {
namespace {

using testing_support::DesktopEntryProblems;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using ui::MessageButton;
using ui::MessageKind;

// Short names for the buttons the scripted boxes are answered with and the sets of buttons they
// must offer.
constexpr MessageButton Yes = MessageButton::Yes;
constexpr MessageButton No = MessageButton::No;
constexpr MessageButton OK = MessageButton::OK;

// An expected box must match its text character for character, the CR-LF breaks included.
const std::string PriorCopyQuestion =
    "A prior copy of Kestrova was found.\r\nDo you want to update the program files? User "
    "data\r\nwill not be effected.";
const std::string DesktopQuestion = "Do you want a desktop icon for\r\nKestrova?";
const std::string TransferQuestion =
    "There may have been a file transfer problem.\r\n\r\nAre you running this install program "
    "from\r\nwithin the [ledra.zip] package. If you are\r\nthen click [Cancel] and extract the "
    "files\r\nfrom [ledra.zip] and rerun install.exe.\r\n\r\nIf you are not running from within "
    "the\r\n[ledra.zip] package then click [OK] to\r\ncontinue with this installation.";

// The install record's first line; the checksums below are FNV-1a of the samples' contents,
// worked out apart from the program.
const std::string RecordHeading =
    "The files the installer copied here. The uninstaller removes only these, and an update "
    "replaces, and the uninstaller removes, a sample plan only while it still has the checksum "
    "written before its name.\r\n";

// The record's lines of the files copied before the samples and after them.
const std::string FirstCopies = "Readme.txt\r\nledra.hlp\r\nHelp_HTM.htm\r\n";
// The record's program lines carry no checksum; in these records only the sample plans do.
const std::string LastCopies = "uninstall.exe\r\ninstall.exe\r\nledra.exe\r\n";
// The six shipped samples, in the order they are copied.
const std::string ShippedSamples =
    "d6e1ee7a94cc4b84 Lower.plan\r\n"
    "49ed15dc1558047a Double.plan\r\n"
    "8b5cbbef4df3b19a Single1.plan\r\n"
    "afaf7fc3a112be75 Single2.plan\r\n"
    "be3e73b458752d13 Married.plan\r\n"
    "57f6e4bf4a6c28c8 Higher.plan\r\n";

// The warning given for any folder that resolves to the root or to the home folder.
const std::string SharedFolderRefusal =
    "Please enter a directory of its own for Kestrova, not the root or the home directory.";

// Label1 shows this after an update, followed by the kept plans' names and a full stop.
const std::string KeptText =
    "These plans were kept as they are, since they differ from the samples as installed: ";

// Bar(n) is n groups of twelve bars, the text the progress display shows as the copies advance;
// Bar(12) is the full bar, which stays in Edit1 when a step after the copies fails.
std::string Bar(int groups) {
    std::string bar;
    for (int i = 0; i < groups; ++i) bar += "||||||||||||";
    return bar;
}

// The names come sorted, and empty for a group never made, so the comparisons do not rest on
// directory order.
std::vector<std::string> MenuEntries(const std::string& group) {
    std::vector<std::string> names;
    if (!fs::exists(group)) return names;
    for (const auto& entry : fs::directory_iterator(group))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// InstallTest adds to SetupMachine a first install to build updates on and a path helper.
class InstallTest : public SetupMachine {
  protected:
    // A first install into the default folder, without a desktop entry.
    void InstallOnce() {
        // The new folder's box is answered OK and the desktop question No; the assertion stops the
        // helper when the "Install" value was not stored.
        InstallerRun run(Distribution());
        run.messages.Expect(MessageKind::Information,
                            "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.", OK);
        run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, No);
        run.Install(DefaultDir());
        ASSERT_EQ(InstallValue(), DefaultDir());
    }

    // The path of a file in the default install folder.
    std::string Installed(const std::string& name) const { return DefaultDir() + "/" + name; }
};

TEST_F(InstallTest, StartsReadyWithTheDefaultFolderAndTheMenuGroup) {
    InstallerRun run(Distribution());
    setup::TForm1& form = run.form;
    EXPECT_EQ(form.Caption(), "Kestrova Installation");
    EXPECT_EQ(form.ClientWidth(), 519);
    EXPECT_EQ(form.ClientHeight(), 220);
    EXPECT_EQ(form.Color(), ui::clGreen);
    // Edit1 starts out holding the default folder.
    EXPECT_EQ(form.Edit1.Text(), DefaultDir());
    EXPECT_EQ(form.GroupBox1.Caption(), "Enter desired directory path for Kestrova ");
    EXPECT_EQ(form.Label1.Caption(),
              "Click [Install] to copy files to a directory of your choosing. A Windows start "
              "menu item will be created. You will be asked if you want a desktop icon. You will "
              "also be asked if want to register plan files with Windows. You can use the "
              "[uninstall.exe] file to clear this installation.");
    EXPECT_EQ(form.Button1.Caption(), "Install");
    EXPECT_EQ(form.Button2.Caption(), "Cancel");
    EXPECT_EQ(form.Button3.Caption(), "OK");
    EXPECT_TRUE(form.Button1.Visible());
    EXPECT_TRUE(form.Button2.Visible());
    EXPECT_FALSE(form.Button3.Visible());
    EXPECT_FALSE(form.Button3.Enabled());
    // DesktopDir ends in a slash while MenuFolder does not.
    EXPECT_EQ(form.DesktopDir, Desktop() + "/");
    EXPECT_EQ(form.MenuFolder, MenuGroup());
    // On a new account too, the group and the desktop are there even when the user only
    // cancels.
    form.Button2.UserClick();
    // Cancel ends the application without storing the "Install" value.
    EXPECT_TRUE(run.app.Terminated());
    EXPECT_TRUE(fs::is_directory(MenuGroup()));
    EXPECT_TRUE(fs::is_directory(Desktop()));
    EXPECT_EQ(InstallValue(), NotStored);
}

// Install, OK and Cancel stand left to right in one row under the folder box, inside the window.
TEST_F(InstallTest, TheButtonsStandInARowUnderTheFolderBox) {
    InstallerRun run(Distribution());
    setup::TForm1& form = run.form;
    // Listed left to right as Install, OK, Cancel, so each button's left edge must pass the
    // previous button's right edge.
    const ui::Control* row[] = {&form.Button1, &form.Button3, &form.Button2};
    const int boxBottom = form.GroupBox1.Top() + form.GroupBox1.Height();
    int leftEdge = 0;
    for (const ui::Control* button : row) {
        SCOPED_TRACE(button->Name());
        EXPECT_EQ(button->Top(), form.Button1.Top()) << "in one row";
        EXPECT_GE(button->Top(), boxBottom) << "under the folder box";
        EXPECT_LE(button->Top() + button->Height(), form.ClientHeight());
        EXPECT_GT(button->Left(), leftEdge) << "right of the one before";
        leftEdge = button->Left() + button->Width();
    }
    EXPECT_LE(leftEdge, form.ClientWidth());
}

TEST_F(InstallTest, EachControlStandsWhereItsLayoutPutsItInItsFace) {
    InstallerRun run(Distribution());
    setup::TForm1& form = run.form;
    // Each row gives a control's name, then left, top, width and height; the buttons' top of 170
    // lies below the group box's bottom at 81 + 70 = 151.
    const test_support::ControlBounds layout[] = {
        {"Label1", 7, 5, 505, 76},    {"GroupBox1", 6, 81, 508, 70}, {"Edit1", 7, 27, 494, 28},
        {"Button1", 99, 170, 61, 33}, {"Button2", 359, 170, 61, 33}, {"Button3", 229, 170, 61, 33},
    };
    test_support::ExpectBounds(form, layout);
    EXPECT_EQ(form.BorderStyle(), ui::BorderStyle::Dialog);
    EXPECT_EQ(form.Position(), ui::FormPosition::ScreenCenter);
    EXPECT_FALSE(form.Label1.AutoSize());
    EXPECT_TRUE(form.Label1.WordWrap());
    using test_support::Face;
    // Face renders a font as its name, size and "bold" when bold; the form's font and each
    // control's own font are checked apart.
    EXPECT_EQ(Face(form.Font()), "MS Sans Serif -10");
    EXPECT_EQ(Face(form.Label1.Font()), "MS Sans Serif -13 bold");
    EXPECT_EQ(form.Label1.Font().Color, ui::clWhite);
    EXPECT_EQ(Face(form.GroupBox1.Font()), "Times New Roman Special G1 -15 bold");
    EXPECT_EQ(form.GroupBox1.Font().Color, ui::clYellow);
    EXPECT_EQ(Face(form.Edit1.Font()), "Arial -11 bold");
    EXPECT_EQ(form.Edit1.Font().Color, ui::clBlack);
    EXPECT_EQ(Face(form.Button1.Font()), "MS Sans Serif -15 bold");
}

TEST_F(InstallTest, AFreshInstallLaysOutFilesShortcutsAndTheRecord) {
    // The one in the folder above comes first.
    WriteBytes(machine.OtherFolder() + "ledra.zip", "archive");
    // Two archives with different contents make it visible which one gets installed.
    WriteBytes(Distribution() + "/ledra.zip", "another archive");
    InstallerRun run(Distribution());
    run.messages.Expect(MessageKind::Information,
                        "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.", OK);
    // Box also fixes the buttons the box must offer, here Yes and No, besides the answer given.
    run.messages.Expect(Box(MessageKind::Confirmation, DesktopQuestion, Yes, Yes | No));
    // Recorded in its normal form.
    run.Install(DefaultDir() + "//.");

    // Each shipped file arrives byte for byte, programs with mode 0755 and everything else with
    // 0644.
    for (const char* name : DistributionFileNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(Installed(name)), ReadBytes(Distribution() + "/" + name));
        EXPECT_EQ(fs::status(Installed(name)).permissions(),
                  IsProgram(name) ? fs::perms(0755) : fs::perms(0644));
    }
    EXPECT_EQ(ReadBytes(Installed("ledra.zip")), "archive");
    // The archive's line stands where it was copied, between the third and fourth samples, with no
    // checksum.
    EXPECT_EQ(ReadBytes(Installed("Installed.txt")), RecordHeading + FirstCopies +
                                                         "d6e1ee7a94cc4b84 Lower.plan\r\n"
                                                         "49ed15dc1558047a Double.plan\r\n"
                                                         "8b5cbbef4df3b19a Single1.plan\r\n"
                                                         "ledra.zip\r\n"
                                                         "afaf7fc3a112be75 Single2.plan\r\n"
                                                         "be3e73b458752d13 Married.plan\r\n"
                                                         "57f6e4bf4a6c28c8 Higher.plan\r\n" +
                                                         LastCopies);
    // A second, executable copy of the uninstaller goes into WindowsDir() under another name; the
    // menu's uninstall entry starts that copy.
    EXPECT_EQ(ReadBytes(WindowsDir() + "/zandle_uninstall.exe"), "uninstall.exe version 1");
    EXPECT_EQ(fs::status(WindowsDir() + "/zandle_uninstall.exe").permissions(), fs::perms(0755));
    EXPECT_EQ(InstallValue(), DefaultDir());
    EXPECT_EQ(run.beeper.Count, 0);
    // The result in black, as the folder was before the copies' blue.
    EXPECT_EQ(test_support::Face(run.form.Edit1.Font()), "Arial -11 bold");
    EXPECT_EQ(run.form.Edit1.Font().Color, ui::clBlack);

    // Four menu entries when every file is present; the desktop launcher lacks the Comment line
    // that the menu's program entry has.
    EXPECT_EQ(MenuEntries(MenuGroup()),
              (std::vector<std::string>{"Help_HTM.desktop", "Readme.desktop",
                                        "Zandle_Uninstall.desktop", "ledra.desktop"}));
    const std::string dir = DefaultDir();
    EXPECT_EQ(ReadBytes(MenuGroup() + "/ledra.desktop"),
              "[Desktop Entry]\nType=Application\nName=ledra\nComment=" + dir + "/\nExec=\"" + dir +
                  "/ledra.exe\"\nPath=" + dir + "/\nIcon=application-x-executable\n");
    EXPECT_EQ(ReadBytes(Desktop() + "/ledra.desktop"),
              "[Desktop Entry]\nType=Application\nName=ledra\nExec=\"" + dir +
                  "/ledra.exe\"\nPath=" + dir + "/\nIcon=application-x-executable\n");
    EXPECT_NE(ReadBytes(MenuGroup() + "/Zandle_Uninstall.desktop")
                  .find("Exec=\"" + WindowsDir() + "/zandle_uninstall.exe\"\n"),
              std::string::npos);
    EXPECT_NE(ReadBytes(MenuGroup() + "/Readme.desktop")
                  .find("Exec=xdg-open \"" + dir + "/Readme.txt\"\n"),
              std::string::npos);
    // Every launcher written must pass the desktop entry checker with no problems reported.
    for (const std::string& entry :
         {MenuGroup() + "/ledra.desktop", MenuGroup() + "/Readme.desktop",
          MenuGroup() + "/Help_HTM.desktop", MenuGroup() + "/Zandle_Uninstall.desktop",
          Desktop() + "/ledra.desktop"}) {
        EXPECT_EQ(DesktopEntryProblems(entry), "") << entry;
    }

    // After success the form becomes a result view: Edit1 read-only with how to start the program,
    // Install and Cancel hidden, OK shown, enabled and focused.
    setup::TForm1& form = run.form;
    EXPECT_EQ(form.Label1.Caption(), "");
    EXPECT_EQ(form.GroupBox1.Caption(), "Program installed in [" + dir + "]");
    EXPECT_EQ(form.Edit1.Text(), "To run use [Start Menu][Zandle Plan] or [Desktop Icon].");
    EXPECT_EQ(form.Edit1.Font().Color, ui::clBlack);
    EXPECT_TRUE(form.Edit1.ReadOnly());
    EXPECT_FALSE(form.Button1.Visible());
    EXPECT_FALSE(form.Button2.Visible());
    EXPECT_TRUE(form.Button3.Visible() && form.Button3.Enabled() && form.Button3.Focused());

    // The bar grows to twelve groups, some lengths showing twice in a row, and the result text
    // replaces it at the end.
    std::vector<std::string> progress;
    for (int groups : {1, 2, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 12})
        progress.push_back(Bar(groups));
    progress.push_back("To run use [Start Menu][Zandle Plan] or [Desktop Icon].");
    EXPECT_EQ(run.progress.Shown, progress);
}

TEST_F(InstallTest, AnUpdateReplacesTheSamplesAsInstalledAndKeepsTheUsersPlans) {
    InstallOnce();
    // A plan of the user's own, never in the record, must survive any update.
    WriteBytes(Installed("Mine.plan"), "mine");
    // The household typed into the sample that the first start opens, and saved it there.
    WriteBytes(Installed("Double.plan"), "the household's own plan");
    // A sample the user removed is copied anew, as any missing sample is.
    fs::remove(Installed("Single1.plan"));
    for (const char* name : DistributionFileNames) WriteSource(name, "version 2");

    InstallerRun run(Distribution());
    run.messages.Expect(Box(MessageKind::Confirmation, PriorCopyQuestion, Yes, Yes | No));
    run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, No);
    run.Install(DefaultDir());
    EXPECT_EQ(ReadBytes(Installed("ledra.exe")), "ledra.exe version 2");
    EXPECT_EQ(ReadBytes(Installed("Mine.plan")), "mine");
    // Double.plan no longer has the checksum recorded for it, so it is kept as it is and named in
    // Label1.
    EXPECT_EQ(ReadBytes(Installed("Double.plan")), "the household's own plan");
    for (const char* name :
         {"Lower.plan", "Single1.plan", "Single2.plan", "Married.plan", "Higher.plan"}) {
        EXPECT_EQ(ReadBytes(Installed(name)), std::string(name) + " version 2");
    }
    // The record carries the new samples' new checksums and leaves out the kept Double.plan, so
    // the uninstaller will not remove it.
    EXPECT_EQ(ReadBytes(Installed("Installed.txt")), RecordHeading + FirstCopies +
                                                         "d6e1f17a94cc509d Lower.plan\r\n"
                                                         "8b5cbaef4df3afe7 Single1.plan\r\n"
                                                         "afaf7cc3a112b95c Single2.plan\r\n"
                                                         "be3e74b458752ec6 Married.plan\r\n"
                                                         "57f6e7bf4a6c2de1 Higher.plan\r\n" +
                                                         LastCopies);
    EXPECT_EQ(run.form.Label1.Caption(), KeptText + "Double.plan.");
    EXPECT_EQ(run.form.GroupBox1.Caption(), "Program updated in [" + DefaultDir() + "]");
    // The result names only the start menu because the desktop question was answered No in both
    // runs, and no launcher was ever made.
    EXPECT_EQ(run.form.Edit1.Text(), "To run use [Start Menu][Zandle Plan].");
    EXPECT_FALSE(fs::exists(Desktop() + "/ledra.desktop"));
}

// Someone who may write into the folders plants links to a user's files: an update replaces
// each link by its own file and leaves the files they lead to as they were.
TEST_F(InstallTest, AnUpdateReplacesALinkInPlaceOfItsFilesAndNeverWritesThroughIt) {
    {
        // Answering Yes here makes the desktop launcher that the rows below turn into a link.
        InstallerRun run(Distribution());
        run.messages.Expect(MessageKind::Information,
                            "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.", OK);
        run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, Yes);
        run.Install(DefaultDir());
    }
    const std::string docs = Home() + "/docs/";
    fs::create_directories(docs);
    const struct {
        const char* name;
        std::string link;
        std::string expected;  // the file in the link's place after the update
    } rows[] = {
        // Unreadable through the link, so every sample that differs from its new one stays.
        {"the record", Installed("Installed.txt"), RecordHeading + FirstCopies + LastCopies},
        {"a copied file", Installed("Readme.txt"), "Readme.txt version 2"},
        {"the uninstaller's second copy", WindowsDir() + "/zandle_uninstall.exe",
         "uninstall.exe version 2"},
        {"a menu entry", MenuGroup() + "/Readme.desktop",
         "[Desktop Entry]\nType=Application\nName=Readme\nComment=" + DefaultDir() +
             "/\nExec=xdg-open \"" + DefaultDir() + "/Readme.txt\"\nPath=" + DefaultDir() + "/\n"},
        {"the desktop launcher", Desktop() + "/ledra.desktop",
         "[Desktop Entry]\nType=Application\nName=ledra\nExec=\"" + DefaultDir() +
             "/ledra.exe\"\nPath=" + DefaultDir() + "/\nIcon=application-x-executable\n"},
    };
    // Each place in rows becomes a link to a notes file of its own, whose text must survive the
    // update.
    int n = 0;
    for (const auto& row : rows) {
        const std::string notes = docs + "notes" + std::to_string(++n) + ".txt";
        WriteBytes(notes, "the user's notes");
        fs::remove(row.link);
        fs::create_symlink(notes, row.link);
    }
    // A link to the file it is to be a copy of is not that file either.
    fs::remove(Installed("ledra.exe"));
    for (const char* name : DistributionFileNames) WriteSource(name, "version 2");
    // The program's place becomes a link to the new source program itself, so writing through the
    // link would copy that file onto itself.
    fs::create_symlink(Distribution() + "/ledra.exe", Installed("ledra.exe"));

    // The update asks no more than usual and beeps never: replacing a link counts as a normal
    // copy.
    InstallerRun run(Distribution());
    run.messages.Expect(MessageKind::Confirmation, PriorCopyQuestion, Yes);
    run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, Yes);
    run.Install(DefaultDir());
    EXPECT_EQ(run.beeper.Count, 0);
    n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadBytes(docs + "notes" + std::to_string(++n) + ".txt"), "the user's notes");
        // The link is gone, and a plain file in its place holds what the installer writes there.
        EXPECT_FALSE(fs::is_symlink(row.link));
        EXPECT_EQ(ReadBytes(row.link), row.expected);
    }
    EXPECT_FALSE(fs::is_symlink(Installed("ledra.exe")));
    EXPECT_EQ(ReadBytes(Installed("ledra.exe")), "ledra.exe version 2");
    EXPECT_EQ(fs::status(Installed("ledra.exe")).permissions(), fs::perms(0755));
    // The source the link led to keeps its content.
    EXPECT_EQ(ReadBytes(Distribution() + "/ledra.exe"), "ledra.exe version 2");
}

// With no readable record an installed sample cannot be shown to be unchanged, so only samples
// equal to their new sources are replaced; Married.plan, whose source changes, is kept.
TEST_F(InstallTest, WithoutARecordAnUpdateKeepsEverySampleThatDiffersFromItsNewOne) {
    const std::string record = Installed("Installed.txt");
    const struct {
        const char* name;
        std::function<void()> breakRecord;
        bool rewritten;
    } rows[] = {
        // As an installation made before the installer kept a record leaves it.
        {"none", [&] { fs::remove(record); }, true},
        // Each line spells the checksum of the installed "Married.plan" in a way not to be read.
        {"lines it cannot read",
         [&] {
             // After a binary line, each line misses the readable form of sixteen hex digits, one
             // blank and a name: fifteen digits, no blank, no name, a leading '+', a "0x" prefix.
             WriteBytes(record, std::string("\xff\x00 binary\r\n", 11) +
                                    "be3e73b458752d1 Married.plan\r\n"
                                    "be3e73b458752d13Married.plan\r\n"
                                    "be3e73b458752d13 \r\n"
                                    "+e3e73b458752d13 Married.plan\r\n"
                                    "0xbe3e73b458752d13 Married.plan\r\n");
         },
         true},
        {"a folder in its place",
         [&] {
             fs::remove(record);
             // A folder at the record's path can be neither read nor replaced, so it stays as it
             // is.
             fs::create_directories(record + "/inside");
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh first install, and the source is set back to version 1 at
        // the row's end so the next row's first install matches.
        fs::remove_all(DefaultDir());
        InstallOnce();
        row.breakRecord();
        WriteSource("Married.plan", "version 2");
        InstallerRun run(Distribution());
        run.messages.Expect(MessageKind::Confirmation, PriorCopyQuestion, Yes);
        run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, No);
        run.Install(DefaultDir());
        // Married.plan keeps the first install's content, since nothing vouches that it is still
        // the sample.
        EXPECT_EQ(ReadBytes(Installed("Married.plan")), "Married.plan version 1");
        EXPECT_EQ(run.form.Label1.Caption(), KeptText + "Married.plan.");
        // The samples that are the same as the new ones are as installed from now on.
        if (row.rewritten) {
            // The rewritten record lists the samples equal to the new sources and leaves out
            // Married.plan.
            EXPECT_EQ(ReadBytes(record), RecordHeading + FirstCopies +
                                             "d6e1ee7a94cc4b84 Lower.plan\r\n"
                                             "49ed15dc1558047a Double.plan\r\n"
                                             "8b5cbbef4df3b19a Single1.plan\r\n"
                                             "afaf7fc3a112be75 Single2.plan\r\n"
                                             "57f6e4bf4a6c28c8 Higher.plan\r\n" +
                                             LastCopies);
        } else {
            EXPECT_TRUE(fs::is_directory(record + "/inside"));
        }
        EXPECT_EQ(run.beeper.Count, 0);
        EXPECT_EQ(InstallValue(), DefaultDir());
        WriteSource("Married.plan", "version 1");
    }
}

TEST_F(InstallTest, AnUpdateDeclinedCopiesNothingAndASecondClickUpdates) {
    InstallOnce();
    const std::string record = ReadBytes(Installed("Installed.txt"));
    for (const char* name : DistributionFileNames) WriteSource(name, "version 2");
    InstallerRun run(Distribution());
    // Answering No leaves every file and the record as they were, shows no progress, and keeps the
    // form open with Cancel usable.
    run.messages.Expect(Box(MessageKind::Confirmation, PriorCopyQuestion, No, Yes | No));
    run.Install(DefaultDir());
    for (const char* name : DistributionFileNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(Installed(name)), std::string(name) + " version 1");
    }
    EXPECT_EQ(ReadBytes(Installed("Installed.txt")), record);
    EXPECT_EQ(run.progress.Shown, std::vector<std::string>{});
    EXPECT_TRUE(run.form.Button2.Visible() && run.form.Button2.Enabled());
    EXPECT_FALSE(run.app.Terminated());

    // The same run accepts a second click of Install, whose boxes are scripted afresh.
    run.messages.Expect(MessageKind::Confirmation, PriorCopyQuestion, Yes);
    run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, No);
    run.form.Button1.UserClick();
    EXPECT_EQ(ReadBytes(Installed("ledra.exe")), "ledra.exe version 2");
    EXPECT_EQ(run.form.GroupBox1.Caption(), "Program updated in [" + DefaultDir() + "]");
    EXPECT_EQ(InstallValue(), DefaultDir());
}

// Each failure after the copies ends the Install action with the platform's message: the
// record of the copies is there, the "Install" value is not.
TEST_F(InstallTest, AStepThatFailsAfterTheCopiesStopsTheInstallWithTheRecordWritten) {
    // The lock of the store that holds the "Install" value.
    const std::string lock = machine.Root() + "config/kestrova/HKEY_LOCAL_MACHINE.reg.lock";
    const struct {
        const char* name;
        std::function<void()> breakStep;
        std::string message;
        std::string result;  // in Edit1
    } rows[] = {
        {"a menu entry",
         [&] {
             fs::create_directories(Applications());
             // A plain file where the menu group must be makes the first menu entry fail.
             WriteBytes(MenuGroup(), "not a folder");
         },
         "OLE function call failed. HResult is $80070003. GetLastError is $3", Bar(12)},
        // The store's lock, where a folder stands, cannot be taken.
        {"the \"Install\" value", [&] { fs::create_directories(lock); },
         "Failed to set data for 'Install'", "To run use [Start Menu][Zandle Plan]."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(DefaultDir());
        fs::remove_all(MenuGroup());
        row.breakStep();
        InstallerRun run(Distribution());
        run.messages.Expect(MessageKind::Information,
                            "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.", OK);
        // A failed menu entry stops the run before the desktop question, so that question is
        // scripted only for the other row, whose Edit1 already shows the final text.
        if (row.result != Bar(12))
            run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, No);
        // The error box offers OK alone.
        run.messages.Expect(Box(MessageKind::Error, row.message, OK, OK));
        run.Install(DefaultDir());
        // No scripted box may remain unshown.
        EXPECT_EQ(run.messages.Pending(), 0u);
        EXPECT_EQ(run.form.Edit1.Text(), row.result);
        // The record lists every copy because it is written before the step that fails.
        EXPECT_EQ(ReadBytes(Installed("Installed.txt")),
                  RecordHeading + FirstCopies + ShippedSamples + LastCopies);
        EXPECT_EQ(run.beeper.Count, 0);
        // The lock folder is removed first so that the value can be read.
        fs::remove_all(lock);
        EXPECT_EQ(InstallValue(), NotStored);
    }
}

TEST_F(InstallTest, AFolderWithoutTheProgramIsInstalledIntoOnlyWhenConfirmed) {
    const std::string dir = machine.OtherFolder() + "Existing";
    fs::create_directory(dir);
    InstallerRun run(Distribution());
    const std::string question =
        "Directory " + dir + " already exists.  Proceed with installation?";
    // Declining leaves the folder empty and the form ready for another Install.
    run.messages.Expect(Box(MessageKind::Confirmation, question, No, Yes | No));
    run.Install(dir);
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(run.form.Button2.Visible() && run.form.Button2.Enabled());
    EXPECT_TRUE(run.form.Button1.Visible());
    EXPECT_EQ(InstallValue(), NotStored);

    run.messages.Expect(MessageKind::Confirmation, question, Yes);
    run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, No);
    run.form.Button1.UserClick();
    EXPECT_EQ(run.form.GroupBox1.Caption(), "Program installed in [" + dir + "]");
    EXPECT_EQ(InstallValue(), dir);
}

TEST_F(InstallTest, MissingFilesAskWhetherToGoOn) {
    fs::remove(Distribution() + "/ledra.hlp");
    fs::remove(Distribution() + "/ledra.exe");
    // Both answers to the transfer warning run with the same two files missing from the source.
    for (MessageButton answer : {MessageButton::Cancel, OK}) {
        SCOPED_TRACE(answer == OK ? "OK" : "Cancel");
        fs::remove_all(DefaultDir());
        InstallerRun run(Distribution());
        run.messages.Expect(MessageKind::Information,
                            "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.", OK);
        run.messages.Expect(
            Box(MessageKind::Warning, TransferQuestion, answer, OK | MessageButton::Cancel));
        run.Install(DefaultDir());
        // One beep per file that fails to copy, while the warning box is scripted only once.
        EXPECT_EQ(run.beeper.Count, 2);
        // The copies that can be made still happen, whatever the answer.
        EXPECT_EQ(ReadBytes(Installed("Readme.txt")), "Readme.txt version 1");
        if (answer == MessageButton::Cancel) {
            // Cancel ends the application before any shortcut or value is made.
            EXPECT_TRUE(run.app.Terminated());
            EXPECT_EQ(MenuEntries(MenuGroup()), std::vector<std::string>{});
            EXPECT_EQ(InstallValue(), NotStored);
            EXPECT_TRUE(run.form.Button1.Visible());
        } else {
            EXPECT_FALSE(run.app.Terminated());
            // OK goes on without the program's menu entry, names the missing program in the
            // result, and still stores the value.
            EXPECT_EQ(MenuEntries(MenuGroup()),
                      (std::vector<std::string>{"Help_HTM.desktop", "Readme.desktop",
                                                "Zandle_Uninstall.desktop"}));
            EXPECT_EQ(run.form.Edit1.Text(), "Kestrova installation is not complete.");
            EXPECT_EQ(run.form.GroupBox1.Caption(),
                      "The file ledra.exe may be missing or not updated.");
            EXPECT_EQ(InstallValue(), DefaultDir());
        }
    }
}

TEST_F(InstallTest, EveryFileThatFailsToCopyRaisesTheTransferWarning) {
    struct Row {
        const char* missing;
        int beeps;
    };
    const Row rows[] = {
        {"Readme.txt", 1},  {"ledra.hlp", 1},     {"Help_HTM.htm", 1}, {"Lower.plan", 1},
        {"Double.plan", 1}, {"Single1.plan", 1},  {"Single2.plan", 1}, {"Married.plan", 1},
        {"Higher.plan", 1}, {"uninstall.exe", 2},  // into the folder and into the Windows directory
        {"install.exe", 1}, {"ledra.exe", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.missing);
        fs::remove_all(DefaultDir());
        // The removed file is written back at the row's end, so each row lacks only its own file.
        fs::remove(Distribution() + "/" + row.missing);
        InstallerRun run(Distribution());
        run.messages.Expect(MessageKind::Information,
                            "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.", OK);
        run.messages.Expect(Box(MessageKind::Warning, TransferQuestion, MessageButton::Cancel,
                                OK | MessageButton::Cancel));
        run.Install(DefaultDir());
        // Cancel at the warning ends the application before the value is stored.
        EXPECT_EQ(run.messages.Pending(), 0u);
        EXPECT_EQ(run.beeper.Count, row.beeps);
        EXPECT_TRUE(run.app.Terminated());
        EXPECT_EQ(InstallValue(), NotStored);
        WriteSource(row.missing, "version 1");
    }
}

// The chosen folder's parent does not exist and nothing makes it, so no new-folder box appears and
// each copy into it fails.
TEST_F(InstallTest, AFolderThatCannotBeMadeShowsOnlyAsFailedCopies) {
    InstallerRun run(Distribution());
    run.messages.Expect(MessageKind::Warning, TransferQuestion, MessageButton::Cancel);
    run.Install(machine.Root() + "missing/Zandle Plan");
    EXPECT_EQ(run.beeper.Count, 12);  // every copy but the one into the Windows directory
    // Nothing is created under the missing parent.
    EXPECT_FALSE(fs::exists(machine.Root() + "missing"));
    EXPECT_EQ(InstallValue(), NotStored);
}

// Stopped at the transfer warning, an update has copied new samples: the record lists them, so
// that the uninstaller knows them for the installer's.
TEST_F(InstallTest, AnUpdateStoppedAtTheTransferWarningRecordsWhatItCopied) {
    InstallOnce();
    for (const char* name : DistributionFileNames) WriteSource(name, "version 2");
    // With the help file gone from the source, the update meets the transfer warning, and Cancel
    // stops it after the other copies.
    fs::remove(Distribution() + "/ledra.hlp");
    // Beside the installer, with none in the folder above it.
    WriteBytes(Distribution() + "/ledra.zip", "archive");
    {
        InstallerRun run(Distribution());
        run.messages.Expect(MessageKind::Confirmation, PriorCopyQuestion, Yes);
        run.messages.Expect(MessageKind::Warning, TransferQuestion, MessageButton::Cancel);
        run.Install(DefaultDir());
        EXPECT_TRUE(run.app.Terminated());
    }
    EXPECT_EQ(ReadBytes(Installed("Lower.plan")), "Lower.plan version 2");
    // The help file keeps the first install's content.
    EXPECT_EQ(ReadBytes(Installed("ledra.hlp")), "ledra.hlp version 1");
    // The record lists the new checksums and the archive found beside the installer, so the
    // uninstaller may remove them.
    EXPECT_EQ(ReadBytes(Installed("Installed.txt")), RecordHeading + FirstCopies +
                                                         "d6e1f17a94cc509d Lower.plan\r\n"
                                                         "49ed14dc155802c7 Double.plan\r\n"
                                                         "8b5cbaef4df3afe7 Single1.plan\r\n"
                                                         "ledra.zip\r\n"
                                                         "afaf7cc3a112b95c Single2.plan\r\n"
                                                         "be3e74b458752ec6 Married.plan\r\n"
                                                         "57f6e7bf4a6c2de1 Higher.plan\r\n" +
                                                         LastCopies);
    // Recorded by the first run.
    EXPECT_EQ(InstallValue(), DefaultDir());

    // The uninstaller then removes the whole install folder.
    UninstallerRun uninstall;
    uninstall.form.Button1.UserClick();
    EXPECT_TRUE(uninstall.app.Terminated());
    EXPECT_FALSE(fs::exists(DefaultDir()));
}

TEST_F(InstallTest, AFailedUpdateKeepsTheWorkingProgram) {
    InstallOnce();
    // With the new program gone from the source, the installed program keeps its content and its
    // mode.
    fs::remove(Distribution() + "/ledra.exe");
    InstallerRun run(Distribution());
    run.messages.Expect(MessageKind::Confirmation, PriorCopyQuestion, Yes);
    run.messages.Expect(MessageKind::Warning, TransferQuestion, OK);
    run.Install(DefaultDir());
    EXPECT_EQ(ReadBytes(Installed("ledra.exe")), "ledra.exe version 1");
    EXPECT_EQ(fs::status(Installed("ledra.exe")).permissions(), fs::perms(0755));
    // One beep for the one copy that failed.
    EXPECT_EQ(run.beeper.Count, 1);
    // The program the first run copied is still listed, for the uninstaller.
    EXPECT_EQ(ReadBytes(Installed("Installed.txt")),
              RecordHeading + FirstCopies + ShippedSamples + LastCopies);
    // The copies' blue stays on the unfinished result.
    EXPECT_EQ(test_support::Face(run.form.Edit1.Font()), "Arial -11 bold");
    // Edit1 stays blue because the copies started but the run never finished.
    EXPECT_EQ(run.form.Edit1.Font().Color, ui::clBlue);
}

TEST_F(InstallTest, InstallingIntoItsOwnFolderDestroysNothing) {
    // The distribution becomes the default folder itself, so each copy's source and target are the
    // same file.
    fs::rename(Distribution(), DefaultDir());
    InstallerRun run(DefaultDir());
    run.messages.Expect(MessageKind::Confirmation, PriorCopyQuestion, Yes);
    run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, No);
    run.Install(DefaultDir());
    // Every file still holds its content, none cut short by being copied onto itself.
    for (const char* name : DistributionFileNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(Installed(name)), std::string(name) + " version 1");
    }
    EXPECT_EQ(run.beeper.Count, 0);
    EXPECT_EQ(InstallValue(), DefaultDir());
}

TEST_F(InstallTest, RefusesTheRootAndTheHomeFolderHoweverWrittenBeforeCopying) {
    using setup::FolderFault;
    const std::string home = Home();
    // Links to home, to the root and to a folder under home, for paths that reach the root or home
    // only once a link is followed.
    fs::create_directory_symlink(home, machine.Root() + "to-home");
    fs::create_directory_symlink("/", machine.Root() + "to-root");
    fs::create_directory(home + "/sub");
    fs::create_directory_symlink(home + "/sub", machine.Root() + "to-home-sub");
    // The warning text given for each kind of refusal.
    const std::map<FolderFault, std::string> refusals = {
        {FolderFault::NotFullPath,
         "Please enter the full path of the installation directory, beginning with \"/\"."},
        {FolderFault::ControlCharacter,
         "Please enter the installation directory without line breaks or other control "
         "characters."},
        {FolderFault::SharedFolder, SharedFolderRefusal}};
    const struct {
        const char* name;
        std::string typed;
        FolderFault fault;
        std::string recorded;
    } rows[] = {
        {"root", "/", FolderFault::SharedFolder, NotStored},
        {"root twice", "//", FolderFault::SharedFolder, NotStored},
        {"root and a dot", "/.", FolderFault::SharedFolder, NotStored},
        {"up from below the root", "/tmp/..", FolderFault::SharedFolder, NotStored},
        {"a link to the root", machine.Root() + "to-root/", FolderFault::SharedFolder, NotStored},
        {"home", home, FolderFault::SharedFolder, NotStored},
        {"home and a slash", home + "/", FolderFault::SharedFolder, NotStored},
        {"home and a dot", home + "/.", FolderFault::SharedFolder, NotStored},
        {"home by a detour", home + "//../home/", FolderFault::SharedFolder, NotStored},
        {"a link to home", machine.Root() + "to-home", FolderFault::SharedFolder, NotStored},
        // Written as a folder beside the link, it is home once the link is followed.
        {"up from a link into home", machine.Root() + "to-home-sub/..", FolderFault::SharedFolder,
         NotStored},
        // Through a folder not made yet: only the written path, made plain, leads to the link.
        {"a link to the root past a missing folder", machine.Root() + "missing/../to-root",
         FolderFault::SharedFolder, NotStored},
        {"a link to home past a missing folder", machine.Root() + "missing/../to-home",
         FolderFault::SharedFolder, NotStored},
        {"empty", "", FolderFault::NotFullPath, NotStored},
        {"relative", "relative/dir", FolderFault::NotFullPath, NotStored},
        {"the shell's home", "~/x", FolderFault::NotFullPath, NotStored},
        {"a newline", machine.Root() + "new\nline", FolderFault::ControlCharacter, NotStored},
        {"a tab", machine.Root() + "tab\there", FolderFault::ControlCharacter, NotStored},
        // Taken, then failing as any folder of that kind would.
        {"4,000 characters", machine.Root() + std::string(4000, 'x'), FolderFault::None, NotStored},
        {"a folder of its own", home + "//Zandle Plan/./", FolderFault::None, DefaultDir()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // InstallFolderFault judges the typed text before any box; the run then either shows the
        // refusal or goes on.
        EXPECT_EQ(setup::InstallFolderFault(row.typed), row.fault);
        const bool refused = row.fault != FolderFault::None;
        // The boxes of a folder that is taken are answered as if closed.
        InstallerRun run(Distribution(), refused ? ui::ScriptFailure(Fail)
                                                 : ui::ScriptFailure([](const std::string&) {}));
        if (refused) run.messages.Expect(Box(MessageKind::Warning, refusals.at(row.fault), OK, OK));
        run.Install(row.typed);
        if (refused) {
            // A refusal comes before any copy: no progress, no beep, and Install and Cancel still
            // shown.
            EXPECT_EQ(run.progress.Shown, std::vector<std::string>{});
            EXPECT_EQ(run.beeper.Count, 0);
            EXPECT_TRUE(run.form.Button1.Visible() && run.form.Button2.Visible());
        }
        // Whatever the row, nothing is copied into the home folder.
        EXPECT_FALSE(fs::exists(home + "/Readme.txt"));
        EXPECT_EQ(InstallValue(), row.recorded);
    }
    // The relative path was not made under home either.
    EXPECT_FALSE(fs::exists(home + "/relative"));
}

// A user added without a home folder made, where the user may make none (as under a "/home" of
// root's): it is still the home folder, refused as such and not tried as a folder of its own.
TEST_F(InstallTest, RefusesAHomeFolderThatWasNeverMade) {
    // A regular file above it keeps it from being made, also for root.
    WriteBytes(machine.Root() + "home-of-root", "");
    // HOME is set to a path under that file, so the refusal must rest on the path alone.
    const std::string home = machine.Root() + "home-of-root/new-user";
    ::setenv("HOME", home.c_str(), 1);
    // The path with a trailing slash or dot is refused the same way.
    for (const std::string& typed : {home, home + "/", home + "/."}) {
        SCOPED_TRACE(typed);
        InstallerRun run(Distribution());
        run.messages.Expect(Box(MessageKind::Warning, SharedFolderRefusal, OK, OK));
        run.Install(typed);
        EXPECT_EQ(run.progress.Shown, std::vector<std::string>{});
        EXPECT_EQ(InstallValue(), NotStored);
    }
}

TEST_F(InstallTest, ADesktopEntryThatCannotBeWrittenStopsTheInstall) {
    // A file where the desktop folder should be makes the launcher unwritable once the menu
    // entries are made.
    WriteBytes(Desktop(), "not a folder");
    InstallerRun run(Distribution());
    run.messages.Expect(MessageKind::Information,
                        "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.", OK);
    run.messages.Expect(MessageKind::Confirmation, DesktopQuestion, Yes);
    run.messages.Expect(Box(MessageKind::Error,
                            "OLE function call failed. HResult is $80070003. GetLastError is $3",
                            OK, OK));
    run.Install(DefaultDir());
    // The four menu entries made before stay, the full bar stays in Edit1, and no value is stored.
    EXPECT_EQ(MenuEntries(MenuGroup()).size(), 4u);
    EXPECT_EQ(run.form.Edit1.Text(), Bar(12));
    EXPECT_EQ(InstallValue(), NotStored);
}

TEST_F(InstallTest, WithoutTheProgramsFolderTheFirstShortcutStopsTheInstall) {
    // Removes every value named "Programs" from the current user's shell folders key in the store.
    os::RegistryStore(os::HKEY_CURRENT_USER).Update([](os::RegistryFile& file) {
        std::erase_if(file.FindKey(os::ShellFoldersKey)->Values,
                      [](const os::RegistryValue& value) { return value.Name == "Programs"; });
        return true;
    });
    InstallerRun run(Distribution());
    // MenuFolder falls back to a path under WindowsDir(), yet the first shortcut still fails with
    // the error below.
    EXPECT_EQ(run.form.MenuFolder, WindowsDir() + "/Start Menu/Programs/Zandle Plan");
    run.messages.Expect(MessageKind::Information,
                        "A new directory:\r\n" + DefaultDir() + "\r\nhas been created.", OK);
    run.messages.Expect(Box(MessageKind::Error, "\"Programs\" item not found in registry", OK, OK));
    run.Install(DefaultDir());
    // The copies come before the shortcuts, so the program is installed although the install
    // stops.
    EXPECT_TRUE(fs::exists(Installed("ledra.exe")));
    EXPECT_EQ(InstallValue(), NotStored);
    EXPECT_TRUE(run.form.Button1.Visible());
}

}  // namespace
}  // namespace setup_testing

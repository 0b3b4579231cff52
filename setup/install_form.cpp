// The installer's window, its start and its Install action.
#include "setup/install_form.hpp"

#include <array>
#include <vector>

#include "common/settings_access.hpp"
#include "platform/os/checksum.hpp"
#include "platform/os/system_files.hpp"
#include "platform/os/windows_directory.hpp"
#include "setup/install_folder.hpp"
#include "setup/install_record.hpp"
#include "setup/shell_links.hpp"
#include "setup/shell_places.hpp"

namespace setup {
namespace {

// Shown in Label1 once the form has been created.
constexpr const char* InstructionText =
    "Click [Install] to copy files to a directory of your choosing. A Windows start menu item "
    "will be created. You will be asked if you want a desktop icon. You will also be asked if "
    "want to register plan files with Windows. You can use the [uninstall.exe] file to clear this "
    "installation.";

// Replaces the generic question when ledra.exe is already in the folder.
constexpr const char* PriorCopyQuestion =
    "A prior copy of Kestrova was found.\r\nDo you want to update the program files? User "
    "data\r\nwill not be effected.";

// Asked after the copying when any copy other than the archive failed. Answering Cancel ends the
// program.
constexpr const char* TransferQuestion =
    "There may have been a file transfer problem.\r\n\r\nAre you running this install program "
    "from\r\nwithin the [ledra.zip] package. If you are\r\nthen click [Cancel] and extract the "
    "files\r\nfrom [ledra.zip] and rerun install.exe.\r\n\r\nIf you are not running from within "
    "the\r\n[ledra.zip] package then click [OK] to\r\ncontinue with this installation.";

// A relative folder would depend on where the installer was started; the uninstaller would
// then not find it again.
constexpr const char* FullPathRequired =
    "Please enter the full path of the installation directory, beginning with \"/\".";

// Removing the installation deletes the installed names and then its folder; the root or the
// home folder is never one of its own.
constexpr const char* OwnFolderRequired =
    "Please enter a directory of its own for Kestrova, not the root or the home directory.";

// A shortcut's desktop entry cannot name a folder with a line break in it.
constexpr const char* NoControlCharacters =
    "Please enter the installation directory without line breaks or other control characters.";

// What the installer says of a folder it refuses.
const char* RefusalOf(FolderFault fault) {
    // SharedFolder falls through to OwnFolderRequired, and so does None, which Button1Click never
    // passes.
    switch (fault) {
        case FolderFault::NotFullPath:
            return FullPathRequired;
        case FolderFault::ControlCharacter:
            return NoControlCharacters;
        case FolderFault::SharedFolder:
        case FolderFault::None:
            break;
    }
    return OwnFolderRequired;
}

// ShowBar repeats this group, so a bar of n groups has 12n characters.
constexpr const char* BarGroup = "||||||||||||";

// Where a failed copy is counted.
enum class Record { Readme, Fail, Help, Archive, Uninst, WinUninst, Inst, Exe };

struct CopyStep {
    const char* Source;  // nullptr: the archive, wherever it is found
    // The number of bar groups shown while this step runs.
    int Bar;
    Record RecordIn;
    bool Sample = false;  // a sample plan, which the user may have typed a plan into
};

// The distribution file list, in copy order.
constexpr std::array<CopyStep, 14> DistributionFiles = {{
    {"Readme.txt", 2, Record::Readme},
    {"ledra.hlp", 2, Record::Fail},
    {"Help_HTM.htm", 3, Record::Help},
    {"Lower.plan", 3, Record::Fail, true},
    {"Double.plan", 4, Record::Fail, true},
    {"Single1.plan", 5, Record::Fail, true},
    {nullptr, 6, Record::Archive},
    {"Single2.plan", 6, Record::Fail, true},
    {"Married.plan", 7, Record::Fail, true},
    {"Higher.plan", 8, Record::Fail, true},
    {"uninstall.exe", 9, Record::Uninst},
    {"uninstall.exe", 10, Record::WinUninst},
    {"install.exe", 11, Record::Inst},
    {"ledra.exe", 12, Record::Exe},
}};

// The result codes of one Install action.
struct CopyResults {
    // FailCount counts failed Fail and Help copies; each other field holds its step's non-zero
    // result.
    int FailCount = 0;
    int ReadmeErr = 0;
    int HelpErr = 0;
    int UninstErr = 0;
    int WinUninstErr = 0;
    int InstErr = 0;
    int ExeErr = 0;

    // A zero result is a success and is ignored. An archive failure is never counted, which is how
    // a missing archive avoids the transfer question.
    void Note(Record record, int result) {
        if (result == 0) return;
        switch (record) {
            case Record::Readme:
                ReadmeErr = result;
                break;
            case Record::Help:
                HelpErr = result;
                ++FailCount;
                break;
            case Record::Fail:
                ++FailCount;
                break;
            case Record::Archive:
                break;
            case Record::Uninst:
                UninstErr = result;
                break;
            case Record::WinUninst:
                WinUninstErr = result;
                break;
            case Record::Inst:
                InstErr = result;
                break;
            case Record::Exe:
                ExeErr = result;
                break;
        }
    }
    // Whether any copy but the archive failed.
    bool AnyFailed() const {
        // HelpErr is not listed because a Help failure also raises FailCount.
        return FailCount != 0 || ReadmeErr != 0 || UninstErr != 0 || WinUninstErr != 0 ||
               InstErr != 0 || ExeErr != 0;
    }
};

// The closing text's line on the samples that were not installed over the user's plans.
std::string KeptPlansText(const std::vector<std::string>& kept) {
    std::string names;
    // Joins the names with commas: {"Lower.plan", "Double.plan"} gives "Lower.plan, Double.plan".
    for (const std::string& name : kept) names += (names.empty() ? "" : ", ") + name;
    return "These plans were kept as they are, since they differ from the samples as installed: " +
           names + ".";
}

ui::Font BoldFont(const char* face, int height, ui::Color color) {
    // Font fields not named here keep their default values.
    return ui::Font{.Name = face, .Height = height, .Style = ui::FontStyle::Bold, .Color = color};
}

}  // namespace

TForm1::TForm1(const ui::FormInit& init, os::Beeper& beeper, std::string currentDirectory)
    : Form(init, "TForm1"),
      Label1(Add<ui::Label>("Label1")),
      GroupBox1(Add<ui::GroupBox>("GroupBox1")),
      Edit1(GroupBox1.Add<ui::Edit>("Edit1")),
      Button1(Add<ui::Button>("Button1")),
      Button2(Add<ui::Button>("Button2")),
      Button3(Add<ui::Button>("Button3")),
      beeper_(beeper),
      currentDirectory_(std::move(currentDirectory)) {
    SetCaption("Kestrova Installation");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetClientSize(519, 220);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetColor(ui::clGreen);
    ui::Font font;  // "MS Sans Serif"
    font.Height = -10;
    SetFont(font);

    Label1.SetBounds(7, 5, 505, 76);
    Label1.SetAutoSize(false);
    Label1.SetWordWrap(true);
    Label1.SetFont(BoldFont("MS Sans Serif", -13, ui::clWhite));
    GroupBox1.SetBounds(6, 81, 508, 70);
    GroupBox1.SetCaption("Enter desired directory path for Kestrova ");
    GroupBox1.SetFont(BoldFont("Times New Roman Special G1", -15, ui::clYellow));
    Edit1.SetBounds(7, 27, 494, 28);
    Edit1.SetFont(BoldFont("Arial", -11, ui::clBlack));
    Button1.SetBounds(99, 170, 61, 33);
    Button1.SetCaption("Install");
    Button1.SetFont(BoldFont("MS Sans Serif", -15, ui::clBlack));
    Button2.SetBounds(359, 170, 61, 33);
    Button2.SetCaption("Cancel");
    Button3.SetBounds(229, 170, 61, 33);
    Button3.SetCaption("OK");
    Button3.SetDefault(true);

    // OnCreate runs FormCreate, which derives the folders and fills Edit1 with the default path.
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm1::FormCreate() {
    WindowsDir = os::WindowsDirectory();
    // The suggested path is the drive followed by MenuGroup; Button1Click validates whatever is in
    // Edit1.
    InstallDir = os::WindowsDrive() + "/" + std::string(MenuGroup);
    Edit1.SetText(InstallDir);
    // OK stays hidden until Install finishes.
    Button3.SetEnabled(false);
    Button3.Hide();
    const ShellPlaces places = FindShellPlaces(WindowsDir);
    // A "/" is appended to DesktopDir.
    DesktopDir = places.DesktopDir + "/";
    MenuFolder = places.MenuFolder;
    // The Programs and desktop folders always exist where the shortcuts are expected; a new
    // account here may have neither.
    os::CreateDirectoryPath(os::FolderPart(MenuFolder));
    os::CreateDirectoryPath(DesktopDir);
    // The group exists from here on, also when the user cancels; a failure shows later.
    os::CreateDirectory(MenuFolder);
    Label1.SetCaption(InstructionText);
}

int TForm1::CopyInstallFile(const std::string& name) {
    // When CopyToWindowsDir is set, the file goes to WindowsDir with a "zandle_" prefix. Otherwise
    // the archive is always written as ledra.zip, even when its source is "../ledra.zip". The
    // source is always currentDirectory_ followed by name.
    const std::string destination = CopyToWindowsDir ? WindowsDir + "/zandle_" + name
                                    : CopyArchive    ? InstallDir + "/ledra.zip"
                                                     : InstallDir + "/" + name;
    const int result = os::CopyFile(currentDirectory_ + "/" + name, destination);
    // Every failed copy beeps, including a failed archive copy.
    if (result != 0) beeper_.Beep();
    return result;
}

void TForm1::ShowBar(int groups) {
    std::string bar;
    for (int i = 0; i < groups; ++i) bar += BarGroup;
    Edit1.SetText(bar);
    // Repaints at once so the bar shows progress while the copying runs step by step.
    Repaint();
}

// True only when the plan exists, the record does not list it as installed, and its checksum
// differs from the distribution copy.
bool TForm1::IsUsersPlan(const InstallRecord& installed, const std::string& name) const {
    const std::string plan = InstallDir + "/" + name;
    // When in doubt the user's file wins: without a record only the sample itself is replaced.
    return os::FileExists(plan) && !installed.AsInstalled(InstallDir, name) &&
           os::FileChecksum(plan) != os::FileChecksum(currentDirectory_ + "/" + name);
}

std::string TForm1::ArchiveName() const {
    // The parent folder is tried first. The relative name found becomes the copy source, and an
    // empty result makes Install skip the archive.
    for (const char* name : {"../ledra.zip", "ledra.zip"}) {
        if (os::FileExists(currentDirectory_ + "/" + name)) return name;
    }
    return {};
}

void TForm1::Button1Click() {
    // Refused before anything is copied, by the rule the uninstaller applies to the record.
    if (const FolderFault fault = InstallFolderFault(Edit1.Text()); fault != FolderFault::None) {
        App().MessageBox(ui::MessageKind::Warning, RefusalOf(fault), ui::MessageButton::OK);
        return;
    }
    // From here on the normalised spelling is used for the record, the messages and the settings.
    InstallDir = NormalFolder(Edit1.Text());
    // Cancel is hidden during the install and shown again only if the user declines.
    Button2.SetEnabled(false);
    Button2.Hide();
    const int created = os::CreateDirectory(InstallDir + "/");
    // Any other non-zero result from CreateDirectory passes on to Install without a message.
    if (created == os::ERROR_DUP_NAME || created == os::ERROR_ALREADY_EXISTS) {
        std::string question =
            "Directory " + InstallDir + " already exists.  Proceed with installation?";
        if (os::FileExists(InstallDir + "/ledra.exe")) {
            // A folder that already holds ledra.exe counts as an update, which changes the closing
            // caption.
            FreshInstall = false;
            question = PriorCopyQuestion;
        }
        if (App().MessageBox(ui::MessageKind::Confirmation, question,
                             ui::MessageButton::Yes | ui::MessageButton::No) ==
            ui::MessageButton::No) {
            Button2.SetEnabled(true);
            Button2.Show();
            return;
        }
    } else if (created == 0) {
        App().MessageBox(ui::MessageKind::Information,
                         "A new directory:\r\n" + InstallDir + "\r\n" + "has been created.",
                         ui::MessageButton::OK);
    }
    // Install returns false only when the user cancels at the transfer question.
    if (!Install()) App().Terminate();
}

bool TForm1::Install() {
    GroupBox1.SetCaption("Please wait, files being transfred to [" + InstallDir + "]");
    Edit1.SetFont(BoldFont("Arial", -11, ui::clBlue));
    ShowBar(1);

    CopyResults results;
    // The previous run's record is read before anything is copied, so IsUsersPlan and ListedName
    // see the earlier state.
    const InstallRecord installed = InstallRecord::Read(InstallDir);
    InstallRecord record;
    std::vector<std::string> kept;
    for (const CopyStep& step : DistributionFiles) {
        ShowBar(step.Bar);
        // For the archive step, "ledra.zip" is the name used for the checks and the record,
        // whatever its source.
        const std::string name = step.Source == nullptr ? "ledra.zip" : step.Source;
        if (step.Sample && IsUsersPlan(installed, name)) {
            kept.push_back(name);
            continue;
        }
        const std::string source = step.Source == nullptr ? ArchiveName() : name;
        // The copy into WindowsDir is never added to the record.
        const bool intoWindowsDir = step.RecordIn == Record::WinUninst;
        bool copied = false;
        if (!source.empty()) {
            CopyToWindowsDir = intoWindowsDir;
            CopyArchive = step.Source == nullptr;
            const int result = CopyInstallFile(source);
            // Both flags are reset so that the next step copies into InstallDir again.
            CopyToWindowsDir = CopyArchive = false;
            results.Note(step.RecordIn, result);
            copied = result == 0;
        }
        // A file not copied this time is still the one an earlier run copied, when it was; a
        // sample that is not the user's is ours either way.
        if (!intoWindowsDir && (copied || step.Sample || installed.ListedName(name)))
            record.Add(InstallDir, name, step.Sample);
    }
    // Written at once, so that a run that stops later leaves a record of what it copied.
    record.Write(InstallDir);
    // Returning false here makes Button1Click terminate the application, after the record has
    // already been written.
    if (results.AnyFailed() &&
        App().MessageBox(ui::MessageKind::Warning, TransferQuestion,
                         ui::MessageButton::OK | ui::MessageButton::Cancel) ==
            ui::MessageButton::Cancel)
        return false;

    const std::string workDir = InstallDir + "/";
    const std::string readme = InstallDir + "/Readme.txt";
    const std::string help = InstallDir + "/Help_HTM.htm";
    const std::string uninstaller = WindowsDir + "/Zandle_Uninstall.exe";
    // Each shortcut needs its copy to have reported no error and the file to be present.
    if (results.ReadmeErr == 0 && os::FileExists(readme))
        CreateMenuShortcut(readme, workDir, "Programs");
    if (results.HelpErr == 0 && os::FileExists(help)) CreateMenuShortcut(help, workDir, "Programs");
    if (results.WinUninstErr == 0 && os::FileExists(uninstaller))
        CreateMenuShortcut(uninstaller, workDir, "Programs");

    const std::string planner = InstallDir + "/ledra.exe";
    // When the executable failed to copy, there is no shortcut for it, no desktop question and no
    // success caption.
    if (results.ExeErr != 0) {
        Edit1.SetText("Kestrova installation is not complete.");
        GroupBox1.SetCaption("The file ledra.exe may be missing or not updated.");
    } else if (os::FileExists(planner)) {
        CreateMenuShortcut(planner, workDir, "Programs");
        bool desktopMade = false;
        if (App().MessageBox(
                ui::MessageKind::Confirmation, "Do you want a desktop icon for\r\nKestrova?",
                ui::MessageButton::Yes | ui::MessageButton::No) == ui::MessageButton::Yes) {
            CreateFolderShortcut(planner, workDir, DesktopDir);
            desktopMade = true;
        }
        Label1.SetCaption("");
        Edit1.SetFont(BoldFont("Arial", -11, ui::clBlack));
        Edit1.SetText(desktopMade ? "To run use [Start Menu][Zandle Plan] or [Desktop Icon]."
                                  : "To run use [Start Menu][Zandle Plan].");
        GroupBox1.SetCaption(
            std::string(FreshInstall ? "Program installed in [" : "Program updated in [") +
            InstallDir + "]");
    }

    // Overrides the empty caption set above whenever sample plans were kept.
    if (!kept.empty()) Label1.SetCaption(KeptPlansText(kept));
    // Install is swapped for OK, and Edit1 becomes read-only so the closing message cannot be
    // typed over.
    Button1.SetEnabled(false);
    Button1.Hide();
    Button3.SetEnabled(true);
    Button3.Show();
    Button3.SetFocus();
    Edit1.SetReadOnly(true);
    Repaint();

    // Stores the normalised folder in the settings, creating the key if it is missing.
    kestrova::OpenSettings({.CreateKey = true}).WriteString(kestrova::InstallValue, InstallDir);
    return true;
}

}  // namespace setup

// The installer's one window: it copies the distribution into a folder the user confirms, makes
// the shortcuts and records the folder as "Install".
#pragma once

#include <string>

#include "platform/os/beeper.hpp"
#include "platform/ui/ui.hpp"
#include "setup/install_record.hpp"

namespace setup {

class TForm1 : public ui::Form {
  public:
    // The distribution files are read from currentDirectory (no trailing "/"); a failed copy
    // beeps on beeper.
    TForm1(const ui::FormInit& init, os::Beeper& beeper, std::string currentDirectory);

    ui::Label& Label1;
    ui::GroupBox& GroupBox1;
    ui::Edit& Edit1;
    ui::Button& Button1;  // Install
    ui::Button& Button2;  // Cancel
    ui::Button& Button3;  // OK

    std::string InstallDir;  // in its normal form (NormalFolder): no trailing "/"
    std::string WindowsDir;
    std::string DesktopDir;  // with a trailing "/"
    std::string MenuFolder;  // ends in "/Zandle Plan"
    bool CopyToWindowsDir = false;
    bool CopyArchive = false;
    bool FreshInstall = true;

    // Copies one distribution file; 0, or the platform's error code after one beep.
    int CopyInstallFile(const std::string& name);

    void FormCreate();
    void Button1Click();
    void Button2Click() { Close(); }
    void Button3Click() { Close(); }

  private:
    // Shows that many groups of the progress bar and repaints.
    void ShowBar(int groups);
    // Whether the installed sample of that name is a plan of the user's: there, and neither as
    // the record has it nor the same as the sample to install.
    bool IsUsersPlan(const InstallRecord& installed, const std::string& name) const;
    // The archive to copy: in the parent folder first, else beside the installer; "" if none.
    std::string ArchiveName() const;
    // The copies, the transfer question, the shortcuts and the record; false when the user
    // ended the program at the transfer question.
    bool Install();

    os::Beeper& beeper_;
    std::string currentDirectory_;
};

}  // namespace setup

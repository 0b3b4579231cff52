// The uninstaller's one window: it shows the recorded installation folder and removes the
// installation with its shortcuts and menu group, and last its settings; what it cannot remove
// it names, and the record stays for a second run.
#pragma once

#include <string>

#include "platform/os/file_remover.hpp"
#include "platform/ui/ui.hpp"

namespace setup {

class Tuninstallf : public ui::Form {
  public:
    // Files and folders are removed through remover.
    Tuninstallf(const ui::FormInit& init, os::FileRemover& remover);

    ui::Memo& Memo1;
    ui::Button& Button1;  // Uninstall
    ui::Button& Button2;  // Cancel

    std::string InstallDir;  // empty when nothing to remove was recorded
    std::string WindowsDir;
    std::string DesktopDir;  // without a trailing "/"
    std::string MenuFolder;  // ends in "/Zandle Plan"

    void FormCreate();
    void Button1Click();
    void Button2Click() { App().Terminate(); }
    // Deletes the file of exactly that name when it exists, after making it writable; false when
    // it is still there.
    bool RemoveFile(const std::string& fileName);

  private:
    // Removes the folder when it is empty; false when it is still there with nothing in it.
    bool RemoveFolder(const std::string& folder);
    // The text, with Cancel alone in the middle.
    void ShowOnlyCancel(const std::string& text);

    os::FileRemover& remover_;
};

}  // namespace setup

// The uninstaller's one window: it shows the recorded installation folder and removes the
// installation with its settings, shortcuts and menu group.
#pragma once

#include <string>

#include "platform/ui/ui.hpp"

namespace setup {

class Tuninstallf : public ui::Form {
  public:
    explicit Tuninstallf(const ui::FormInit& init);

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
    // Deletes the file when it exists, after making it writable; nothing is reported.
    void RemoveFile(const std::string& fileName);
};

}  // namespace setup

// A temporary machine with a distribution to install from, and one run of each setup program.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/beeper.hpp"
#include "platform/os/windows_directory.hpp"
#include "platform/ui/observer.hpp"
#include "platform/ui/scripted_services.hpp"
#include "setup/install_form.hpp"
#include "setup/uninstall_form.hpp"
#include "tests/support/stored_settings.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_machine.hpp"

namespace setup_testing {

using test_support::NotStored;

namespace fs = std::filesystem;

// The distribution's files; the programs are executable.
inline constexpr std::array<const char*, 12> DistributionFileNames = {
    "Readme.txt",   "ledra.hlp",    "Help_HTM.htm",  "Lower.plan",  "Double.plan", "Single1.plan",
    "Single2.plan", "Married.plan", "uninstall.exe", "install.exe", "ledra.exe",   "Higher.plan"};

inline bool IsProgram(const std::string& name) { return name.ends_with(".exe"); }

inline void Fail(const std::string& message) { ADD_FAILURE() << message; }

// A box expected with exactly these buttons.
inline ui::ExpectedBox Box(ui::MessageKind kind, std::string text, ui::MessageButton answer,
                           ui::MessageButtons buttons) {
    ui::ExpectedBox box;
    box.Kind = kind;
    box.Text = std::move(text);
    box.Answer = answer;
    box.Buttons = buttons;
    return box;
}

// The text of Edit1 at every repaint of the installer: the progress bar, then the result.
class ProgressRecorder : public ui::Observer {
  public:
    void RepaintRequested(ui::Form& form) override {
        Shown.push_back(form.Find<ui::Edit>("Edit1")->Text());
    }
    std::vector<std::string> Shown;
};

class SetupMachine : public testing::Test {
  protected:
    // A new account: no menu entries folder and no desktop folder.
    SetupMachine() {
        fs::create_directories(Distribution());
        for (const char* name : DistributionFileNames) WriteSource(name, "version 1");
    }

    std::string Home() const { return machine.Root() + "home"; }
    std::string Applications() const { return machine.Root() + "data/applications"; }
    std::string MenuGroup() const { return Applications() + "/Zandle Plan"; }
    std::string Desktop() const { return Home() + "/Desktop"; }
    // The extracted archive; the archive itself lies in its parent.
    std::string Distribution() const { return machine.OtherFolder() + "ledra"; }
    std::string DefaultDir() const { return Home() + "/Zandle Plan"; }
    static std::string WindowsDir() { return os::WindowsDirectory(); }

    void WriteSource(const std::string& name, const std::string& version) const {
        const std::string path = Distribution() + "/" + name;
        testing_support::WriteBytes(path, name + " " + version);
        fs::permissions(path, IsProgram(name) ? fs::perms(0755) : fs::perms(0644));
    }

    // The "Install" value, or NotStored.
    static std::string InstallValue() { return test_support::StoredText("Install"); }

    test_support::TestMachine machine;
};

struct InstallerRun {
    // onUnscripted hears of every box the test did not script.
    explicit InstallerRun(const std::string& currentDirectory,
                          ui::ScriptFailure onUnscripted = Fail)
        : messages(app, std::move(onUnscripted)),
          form(app.CreateForm<setup::TForm1>("Form1", beeper, currentDirectory)) {
        app.AddObserver(progress);
        app.ShowMainForm();
    }

    // Types the folder and clicks Install.
    void Install(const std::string& folder) {
        form.Edit1.UserType(folder);
        form.Button1.UserClick();
    }

    ProgressRecorder progress;  // outlives the application, which tells it of its forms' end
    ui::Application app;
    ui::ScriptedMessages messages;
    os::RecordingBeeper beeper;
    setup::TForm1& form;
};

struct UninstallerRun {
    explicit UninstallerRun(os::FileRemover& remover = systemRemover)
        : form(app.CreateForm<setup::Tuninstallf>("uninstallf", remover)) {
        app.ShowMainForm();
    }

    inline static os::FileRemover systemRemover;

    ui::Application app;
    ui::ScriptedMessages messages{app, Fail};
    setup::Tuninstallf& form;
};

}  // namespace setup_testing

// Renders the setup windows into PNG files: the installer ready (21-install.png) and after it
// installed the distribution into the home folder (22-install-done.png), then the uninstaller
// that finds it (23-uninstall.png), an update after the user typed into a sample plan
// (24-install-kept.png) and the uninstaller in a folder it may not change
// (25-uninstall-stays.png). Run it with a home folder of its own.
#include <fstream>
#include <iostream>
#include <string>

#include "platform/os/beeper.hpp"
#include "platform/os/system_files.hpp"
#include "platform/qt/backend.hpp"
#include "platform/ui/application.hpp"
#include "setup/install_form.hpp"
#include "setup/uninstall_form.hpp"

namespace {

// Answers as a user who wants everything: Yes where offered, else OK. A warning means the
// distribution was incomplete: reported, and the run fails.
class WillingUser : public ui::MessageService {
  public:
    ui::MessageButton Show(const ui::MessageRequest& request) override {
        if (request.Kind == ui::MessageKind::Warning || request.Kind == ui::MessageKind::Error) {
            std::cerr << "unexpected message box: " << ui::Describe(request) << "\n";
            ++problems;
        }
        return request.Buttons.Has(ui::MessageButton::Yes) ? ui::MessageButton::Yes
                                                           : ui::MessageButton::OK;
    }
    int problems = 0;
};

// A user who may change no folder: nothing can be removed.
class NothingRemovable : public os::FileRemover {
  public:
    bool DeleteFile(const std::string&) override { return false; }
    int RemoveDirectory(const std::string&) override { return os::ERROR_ACCESS_DENIED; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrova_setup_screenshots OUTPUT_FOLDER DIST_FOLDER\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const std::string distribution = argv[2];

    qtui::Backend backend(argc, argv);
    ui::Application app;
    backend.Attach(app);
    WillingUser user;
    app.SetMessageService(&user);
    os::RecordingBeeper beeper;

    bool written = true;
    auto shoot = [&](ui::Form& form, const std::string& name) {
        const std::string path = folder + name + ".png";
        if (!backend.SaveScreenshot(form, path)) {
            std::cerr << "cannot write " << path << "\n";
            written = false;
        }
    };
    auto& installer = app.CreateForm<setup::TForm1>("Form1", beeper, distribution);
    app.ShowMainForm();
    shoot(installer, "21-install");
    installer.Button1.UserClick();
    shoot(installer, "22-install-done");
    os::FileRemover remover;
    auto& uninstaller = app.CreateForm<setup::Tuninstallf>("uninstallf", remover);
    uninstaller.Show();
    shoot(uninstaller, "23-uninstall");
    uninstaller.Hide();

    std::ofstream(installer.InstallDir + "/Double.plan") << "the household's own plan\r\n";
    auto& update = app.CreateForm<setup::TForm1>("Form2", beeper, distribution);
    update.Show();
    update.Button1.UserClick();
    shoot(update, "24-install-kept");
    update.Hide();

    NothingRemovable locked;
    auto& stays = app.CreateForm<setup::Tuninstallf>("uninstallf2", locked);
    stays.Show();
    stays.Button1.UserClick();
    shoot(stays, "25-uninstall-stays");
    return written && user.problems == 0 && beeper.Count == 0 ? 0 : 1;
}

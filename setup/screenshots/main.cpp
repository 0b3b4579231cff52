// Renders the setup windows into PNG files: the installer ready (21-install.png) and after it
// installed the distribution into the home folder (22-install-done.png), then the uninstaller
// that finds it (23-uninstall.png). Run it with a home folder of its own.
#include <iostream>
#include <string>

#include "platform/os/beeper.hpp"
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
    auto& uninstaller = app.CreateForm<setup::Tuninstallf>("uninstallf");
    uninstaller.Show();
    shoot(uninstaller, "23-uninstall");
    return written && user.problems == 0 && beeper.Count == 0 ? 0 : 1;
}

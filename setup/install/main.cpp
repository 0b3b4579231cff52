// The installer program: its one window on the Qt backend.
#include <filesystem>
#include <system_error>

#include "platform/qt/backend.hpp"
#include "platform/qt/system_beeper.hpp"
#include "platform/ui/application.hpp"
#include "setup/install_form.hpp"

int main(int argc, char** argv) {
    qtui::Backend backend(argc, argv);
    ui::Application app;
    backend.Attach(app);
    qtui::SystemBeeper beeper;
    // The distribution files are taken from where the installer was started.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    app.CreateForm<setup::TForm1>("Form1", beeper, error ? std::string(".") : current.string());
    app.ShowMainForm();
    return backend.Exec();
}

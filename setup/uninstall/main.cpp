// The uninstaller program: its one window on the Qt backend.
#include "platform/qt/backend.hpp"
#include "platform/ui/application.hpp"
#include "setup/uninstall_form.hpp"

int main(int argc, char** argv) {
    qtui::Backend backend(argc, argv);
    ui::Application app;
    backend.Attach(app);
    os::FileRemover remover;
    app.CreateForm<setup::Tuninstallf>("uninstallf", remover);
    app.ShowMainForm();
    return backend.Exec();
}

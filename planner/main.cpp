// The Planner program: the Qt backend, the nineteen page windows and the message loop.
#include <string>
#include <vector>

#include "planner/pages/frame/planner.hpp"
#include "platform/os/program_path.hpp"
#include "platform/qt/backend.hpp"
#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/qt/image_binding.hpp"
#include "platform/ui/application.hpp"

int main(int argc, char** argv) {
    qtui::Backend backend(argc, argv);
    backend.AddControlKind(qtui::BindImage);
    ui::Application app;
    backend.Attach(app);
    qtui::QtBitmapFactory bitmaps;
    // The backend has taken Qt's own options out of argv: what is left is the program's.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    pages::Planner planner({app, backend.Screen(), backend.Help(), backend.Shell(), bitmaps,
                            backend.Printer(), backend.Clipboard(), os::ProgramFileName(),
                            std::move(arguments)});
    app.ShowMainForm();
    return backend.Exec();
}

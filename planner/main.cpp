// The Planner program: the Qt backend, the nineteen page windows, the message loop and the end
// the desktop asks for.
#include <string>
#include <vector>

#include "planner/pages/frame/planner.hpp"
#include "platform/os/program_path.hpp"
#include "platform/qt/backend.hpp"
#include "platform/qt/gfx/qt_bitmap.hpp"
#include "platform/qt/image_binding.hpp"
#include "platform/qt/session_end.hpp"
#include "platform/ui/application.hpp"

int main(int argc, char** argv) {
    qtui::Backend backend(argc, argv);
    backend.AddControlKind(qtui::BindImage);
    // A signal from here on waits for a loop: a start-up box's ends the program at once, the
    // message loop's as Exit does.
    qtui::SessionEnd sessionEnd;
    ui::Application app;
    backend.Attach(app);
    qtui::QtBitmapFactory bitmaps;
    // The backend has taken Qt's own options out of argv: what is left is the program's.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    pages::Planner planner({app, backend.Screen(), backend.Help(), backend.Shell(), bitmaps,
                            backend.Printer(), backend.Clipboard(), os::ProgramFileName(),
                            std::move(arguments)});
    sessionEnd.Handle({.AskFirst = [&planner] { return planner.AskBeforeTheSessionEnds(); },
                       .EndNow = [&planner] { planner.EndWithoutQuestion(); }});
    app.ShowMainForm();
    return backend.Exec();
}

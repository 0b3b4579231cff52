// The Qt backend's entry point: the QApplication, the services, and a real window per form.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/printer.hpp"
#include "platform/os/help_viewer.hpp"
#include "platform/os/screen_metrics.hpp"
#include "platform/os/shell.hpp"
#include "platform/qt/control_binding.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/clipboard.hpp"

class QApplication;
class QWidget;

namespace qtui {

class DesktopShell;
class ModelBinder;
class QtDialogService;
class QtHelpViewer;
class QtClipboard;
class QtMessageService;
class QtScreenMetrics;

// Either may go first. An application that goes tells the backend, which forgets it; a backend
// that goes detaches itself from every application it serves, which then keep their forms
// without windows, with their own message and dialog services and no help window.
class Backend : private ui::Observer {
  public:
    // Creates the QApplication; the program does not quit when its last window closes.
    Backend(int& argc, char** argv);
    ~Backend() override;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Installs the Qt message service and dialogs into app, shows the help key's topics in
    // Help() unless the program set its own, and binds every form the application has and
    // every form created later to a real window. Several applications may be attached at once.
    void Attach(ui::Application& app);
    // Binds control kinds of other modules; factories are asked in the order added, before the
    // model's own kinds. Add them before Attach.
    void AddControlKind(BindingFactory factory);

    os::ScreenMetrics& Screen();  // from the primary QScreen (size, menu bar height)
    os::HelpViewer& Help();       // our help window
    os::Shell& Shell();           // "open" through xdg-open, never a command line
    ui::Clipboard& Clipboard();   // the desktop's clipboard, as plain text
    // The printer the print dialog sets up and the program prints on, made when first used.
    gfx::Printer& Printer();

    // The event loop; ends when the model terminates the application attached last.
    int Exec();
    // Renders the form's window (menu bar and client area) to a PNG file; works offscreen and
    // for a hidden form. False when the form has no window or the file cannot be written.
    bool SaveScreenshot(ui::Form& form, const std::string& pngPath);
    // The window that shows a form (made now for a form not shown yet), or none.
    QWidget* WindowOf(const ui::Form& form) const;

  private:
    struct Attached {
        ui::Application* App;
        bool HelpIsOurs;  // its OnHelp shows our help window
    };

    void ApplicationDestroyed(ui::Application& app) override;
    void Detach(const Attached& attached);

    std::unique_ptr<QApplication> qapp_;
    std::unique_ptr<QtScreenMetrics> screen_;
    std::unique_ptr<QtHelpViewer> help_;
    std::unique_ptr<DesktopShell> shell_;
    std::unique_ptr<QtClipboard> clipboard_;
    std::unique_ptr<QtMessageService> messages_;
    std::unique_ptr<QtDialogService> dialogs_;
    std::vector<BindingFactory> factories_;
    std::unique_ptr<ModelBinder> binder_;
    std::vector<Attached> attached_;
};

}  // namespace qtui

// Creates the Qt application with our style and font and ties the model to it.
#include "platform/qt/backend.hpp"

#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>

#include "platform/qt/accessible_roles.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/desktop_shell.hpp"
#include "platform/qt/dialogs.hpp"
#include "platform/qt/help_window.hpp"
#include "platform/qt/message_boxes.hpp"
#include "platform/qt/model_binder.hpp"
#include "platform/qt/qt_clipboard.hpp"
#include "platform/qt/screen_metrics.hpp"

namespace qtui {

Backend::Backend(int& argc, char** argv)
    : qapp_(std::make_unique<QApplication>(argc, argv)),
      screen_(std::make_unique<QtScreenMetrics>()),
      help_(std::make_unique<QtHelpViewer>()),
      shell_(std::make_unique<DesktopShell>()),
      clipboard_(std::make_unique<QtClipboard>()),
      messages_(std::make_unique<QtMessageService>()),
      dialogs_(std::make_unique<QtDialogService>()) {
    // Only the model ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // One style on every desktop, so the pages' colours and pixel layout show as designed.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Menus and message boxes use the system's dialog font of the platform (8 points).
    QApplication::setFont(ToQFont(ui::Font{}));
    InstallAccessibleRoles();
}

Backend::~Backend() {
    // Windows still bound (an application that outlives us) go while Qt is there.
    binder_.reset();
}

void Backend::Attach(ui::Application& app) {
    app_ = &app;
    app.SetMessageService(messages_.get());
    app.SetDialogService(dialogs_.get());
    if (!app.OnHelp) {
        // The help key of a window without a help context shows nothing.
        app.OnHelp = [help = help_.get()](const std::string& file, int context) {
            if (context != 0) help->ShowContext(file, context);
        };
    }
    if (!binder_) binder_ = std::make_unique<ModelBinder>(factories_);
    app.AddObserver(*binder_);
    for (const auto& form : app.Forms()) binder_->FormCreated(*form);
}

void Backend::AddControlKind(BindingFactory factory) { factories_.push_back(std::move(factory)); }

os::ScreenMetrics& Backend::Screen() { return *screen_; }
os::HelpViewer& Backend::Help() { return *help_; }
os::Shell& Backend::Shell() { return *shell_; }
ui::Clipboard& Backend::Clipboard() { return *clipboard_; }
gfx::Printer& Backend::Printer() { return dialogs_->Printer(); }

int Backend::Exec() {
    // A program that ended during start-up has no loop to run.
    if (app_ && app_->Terminated()) return 0;
    return QApplication::exec();
}

QWidget* Backend::WindowOf(const ui::Form& form) const {
    return binder_ ? binder_->WindowOf(form) : nullptr;
}

bool Backend::SaveScreenshot(ui::Form& form, const std::string& pngPath) {
    QWidget* window = WindowOf(form);
    if (!window) return false;
    return window->grab().save(ToQString(pngPath), "PNG");
}

}  // namespace qtui

// Creates the Qt application with our style and font and ties the model to it.
#include "platform/qt/backend.hpp"

#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>
#include <algorithm>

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
    for (const Attached& attached : attached_) Detach(attached);
    // Windows still bound (an application that outlives us) go while Qt is there.
    binder_.reset();
}

void Backend::Attach(ui::Application& app) {
    const auto known = std::find_if(attached_.begin(), attached_.end(),
                                    [&](const Attached& attached) { return attached.App == &app; });
    const bool helpIsOurs = !app.OnHelp || (known != attached_.end() && known->HelpIsOurs);
    if (known != attached_.end()) attached_.erase(known);
    attached_.push_back({&app, helpIsOurs});
    app.AddObserver(*this);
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

void Backend::ApplicationDestroyed(ui::Application& app) {
    std::erase_if(attached_, [&](const Attached& attached) { return attached.App == &app; });
}

void Backend::Detach(const Attached& attached) {
    ui::Application& app = *attached.App;
    app.RemoveObserver(*this);
    if (binder_) app.RemoveObserver(*binder_);
    if (app.GetMessageService() == messages_.get()) app.SetMessageService(nullptr);
    if (app.GetDialogService() == dialogs_.get()) app.SetDialogService(nullptr);
    if (attached.HelpIsOurs) app.OnHelp = nullptr;
}

void Backend::AddControlKind(BindingFactory factory) { factories_.push_back(std::move(factory)); }

os::ScreenMetrics& Backend::Screen() { return *screen_; }
os::HelpViewer& Backend::Help() { return *help_; }
os::Shell& Backend::Shell() { return *shell_; }
ui::Clipboard& Backend::Clipboard() { return *clipboard_; }
gfx::Printer& Backend::Printer() { return dialogs_->Printer(); }

int Backend::Exec() {
    // A program that ended during start-up has no loop to run.
    if (!attached_.empty() && attached_.back().App->Terminated()) return 0;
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

// The help window is no page of the model: it is neither activated nor closed through it.
#include "platform/qt/help_window.hpp"

#include <QShortcut>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/conversions.hpp"
#include "platform/qt/screen_placement.hpp"
#include "platform/rtl/exceptions.hpp"

namespace qtui {

QtHelpViewer::QtHelpViewer() = default;

// The window has no parent, so the viewer deletes it; if it was already destroyed, the QPointer
// yields null and the delete does nothing.
QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

// The topic is loaded first, so a missing file or topic throws before the file name or the history
// change.
void QtHelpViewer::ShowContext(const std::string& helpFileName, int contextNumber) {
    const os::HelpTopic topic = os::LoadHelpTopic(helpFileName, contextNumber);
    // Contexts of one file mean nothing in another, so a new file starts the history afresh.
    if (helpFileName != helpFileName_) history_.clear();
    helpFileName_ = helpFileName;
    // Showing the same context again adds no entry, so Back never stays on the page it leaves.
    if (history_.empty() || history_.back() != topic.Context) history_.push_back(topic.Context);
    Display(topic);
}

// Built once, by Display, on the first topic shown.
void QtHelpViewer::MakeWindow() {
    window_ = new QWidget();
    window_->resize(560, 600);
    // Cut to a smaller screen, and brought back onto it each time it opens.
    KeepOnScreen(*window_);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(window_);
    back_ = tools->addAction(QStringLiteral("Back"), [this] { Back(); });
    back_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    // Alt+Left works anywhere in the help window, the browser included.
    back_->setShortcutContext(Qt::WindowShortcut);
    contents_ =
        tools->addAction(QStringLiteral("Contents"), [this] { Follow(os::HelpContentsContext); });
    browser_ = new QTextBrowser(window_);
    // The browser does not navigate by itself; each link goes through HelpLinkContext, and a link
    // that names no context of the file is ignored.
    browser_->setOpenLinks(false);
    QObject::connect(browser_, &QTextBrowser::anchorClicked, browser_, [this](const QUrl& link) {
        if (const auto context = os::HelpLinkContext(ToStdString(link.toString())))
            Follow(*context);
    });
    layout->addWidget(tools);
    layout->addWidget(browser_);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    QObject::connect(closeKey, &QShortcut::activated, window_, &QWidget::close);
}

void QtHelpViewer::Follow(int contextNumber) {
    try {
        ShowContext(helpFileName_, contextNumber);
    } catch (const rtl::Exception&) {
    }
}

// The topic before is loaded before the current one is dropped, so a failed load leaves both the
// page and the history as they were; for a history of 1, 5, 9, topic 5 is shown and 9 is removed.
void QtHelpViewer::Back() {
    if (history_.size() < 2) return;
    try {
        const os::HelpTopic topic = os::LoadHelpTopic(helpFileName_, history_[history_.size() - 2]);
        history_.pop_back();
        Display(topic);
    } catch (const rtl::Exception&) {
    }
}

void QtHelpViewer::Display(const os::HelpTopic& topic) {
    if (!window_) MakeWindow();
    browser_->setHtml(ToQString(topic.Html));
    // Named as help for the page, apart from the page's own window.
    window_->setWindowTitle(
        QTextDocumentFragment::fromHtml(ToQString(os::HelpWindowTitle(topic))).toPlainText());
    // Back works only when a topic lies before the current one.
    back_->setEnabled(history_.size() > 1);
    // Raising and activating bring an already open window in front of the page again.
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace qtui

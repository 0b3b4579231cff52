// The help window is no page of the model: it is neither activated nor closed through it.
#include "platform/qt/help_window.hpp"

#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>

#include "platform/os/help_file.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/rtl/exceptions.hpp"

namespace qtui {

QtHelpViewer::QtHelpViewer() = default;

QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

void QtHelpViewer::ShowContext(const std::string& helpFileName, int contextNumber) {
    const os::HelpTopic topic = os::LoadHelpTopic(helpFileName, contextNumber);
    helpFileName_ = helpFileName;
    if (!window_) {
        window_ = new QTextBrowser();
        window_->resize(560, 600);
        window_->setOpenLinks(false);
        QObject::connect(window_, &QTextBrowser::anchorClicked, window_, [this](const QUrl& link) {
            const auto context = os::HelpLinkContext(ToStdString(link.toString()));
            if (!context) return;
            try {
                ShowContext(helpFileName_, *context);
            } catch (const rtl::Exception&) {
                // The file changed under the viewer; the topic shown stays.
            }
        });
    }
    window_->setHtml(ToQString(topic.Html));
    window_->setWindowTitle(QTextDocumentFragment::fromHtml(ToQString(topic.Title)).toPlainText());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace qtui

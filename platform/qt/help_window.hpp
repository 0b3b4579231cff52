// Our help viewer: a window of its own that shows one topic of the help file at a time.
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <string>

#include "platform/os/help_viewer.hpp"

namespace qtui {

class QtHelpViewer : public os::HelpViewer {
  public:
    QtHelpViewer();
    ~QtHelpViewer() override;

    // Raises rtl::Exception when the file cannot be read or holds no such topic (the caller's
    // exception guard shows it); a link to another topic of the file shows that topic.
    void ShowContext(const std::string& helpFileName, int contextNumber) override;

    // The window, once a topic was shown.
    QTextBrowser* Window() const { return window_; }

  private:
    QPointer<QTextBrowser> window_;
    std::string helpFileName_;
};

}  // namespace qtui

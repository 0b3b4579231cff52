// Our help viewer: a window of its own that shows one topic of the help file at a time; Escape
// closes it.
#pragma once

#include <QAction>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/os/help_file.hpp"
#include "platform/os/help_viewer.hpp"

namespace qtui {

class QtHelpViewer : public os::HelpViewer {
  public:
    QtHelpViewer();
    ~QtHelpViewer() override;

    // Raises rtl::Exception when the file cannot be read or holds no such topic (the caller's
    // exception guard shows it); a link to another topic of the file shows that topic.
    void ShowContext(const std::string& helpFileName, int contextNumber) override;

    // The window and its parts, once a topic was shown.
    QWidget* Window() const { return window_; }
    QTextBrowser* Browser() const { return browser_; }
    // Back to the topic shown before (also Alt+Left), and the contents page.
    QAction* BackAction() const { return back_; }
    QAction* ContentsAction() const { return contents_; }

  private:
    void MakeWindow();
    // A link, Contents or Back; a file that changed under the viewer keeps the topic shown.
    void Follow(int contextNumber);
    void Back();
    void Display(const os::HelpTopic& topic);

    QPointer<QWidget> window_;
    QTextBrowser* browser_ = nullptr;
    QAction* back_ = nullptr;
    QAction* contents_ = nullptr;
    std::string helpFileName_;
    std::vector<int> history_;  // the contexts shown in this file, the current one last
};

}  // namespace qtui

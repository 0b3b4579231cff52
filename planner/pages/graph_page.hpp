// Page 1, the graph page: the main window, whose creation starts the program and whose closing
// ends it.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf1graph : public Page {
  public:
    Tf1graph(const ui::FormInit& init, Planner& planner);

    // The save question before New, Open, Exit and the close box: false when the user cancels.
    bool SaveFirst();
    // Caption, forecast and drawing of the page.
    void RefreshGraphPage();
    // Before every change of size: the stored width at start-up, the smallest size, and on a
    // small screen the small-screen height.
    void FormCanResize(int& newWidth, int& newHeight, bool& resize);

  protected:
    void FillPage() override { RefreshGraphPage(); }
    void FormCreate() override;
    void FormCloseQuery(bool& canClose) override;
    void FormClose() override;
};

}  // namespace pages

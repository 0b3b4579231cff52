// The memo page that the program creates but never shows; the About page is built on it.
#pragma once

#include "planner/pages/frame/page.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf18help : public Page {
  public:
    static constexpr int WindowIndex = HelpWindowIndex;

    Tf18help(const ui::FormInit& init, Planner& planner);

    ui::MenuItem& Return1;
    ui::Memo& Memo1;

  protected:
    Tf18help(const ui::FormInit& init, Planner& planner, const PageInfo& info);
};

}  // namespace pages

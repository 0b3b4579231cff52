// Page 2, the plan table page.
#pragma once

#include "planner/pages/page.hpp"

namespace pages {

class Tf2plan : public Page {
  public:
    Tf2plan(const ui::FormInit& init, Planner& planner);

  protected:
    // Takes the plan page's size from the settings, within its limits.
    void FormCreate() override;
};

}  // namespace pages

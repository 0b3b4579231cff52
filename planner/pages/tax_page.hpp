// Page 7, the taxes page, which fills at the paint after its activation.
#pragma once

#include "planner/pages/page.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf7tax : public Page {
  public:
    Tf7tax(const ui::FormInit& init, Planner& planner);

    ui::Edit& Edit9;  // the year's payroll and income taxes, which the summary refresh writes
};

}  // namespace pages

// Page 6, the assets page.
#pragma once

#include "planner/pages/page.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf6assets : public Page {
  public:
    Tf6assets(const ui::FormInit& init, Planner& planner);

    ui::Edit& Edit8;  // the current net worth, which the summary refresh writes
};

}  // namespace pages

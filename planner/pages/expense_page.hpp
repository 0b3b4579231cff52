// Page 4, the expense summary page: the hub of the expense category pages.
#pragma once

#include <array>

#include "planner/pages/page.hpp"
#include "platform/ui/text_controls.hpp"

namespace pages {

class Tf4expense : public Page {
  public:
    Tf4expense(const ui::FormInit& init, Planner& planner);

    // Edit1 to Edit11, which the forecast's summary refresh fills and reads back.
    std::array<ui::Edit*, 11> SummaryEdits();

    // The amounts of the rows, by their number (not their screen order).
    ui::Edit& Edit1;
    ui::Edit& Edit2;
    ui::Edit& Edit3;
    ui::Edit& Edit4;
    ui::Edit& Edit5;
    ui::Edit& Edit6;
    ui::Edit& Edit7;
    ui::Edit& Edit8;
    ui::Edit& Edit9;
    ui::Edit& Edit10;
    ui::Edit& Edit11;
};

}  // namespace pages

// Writing amounts into page fields that may not be wired.
#pragma once

#include "planner/plan/number_text.hpp"
#include "platform/ui/text_controls.hpp"

namespace engine {

inline void ShowDollars(ui::Edit* field, rtl::Money amount) {
    if (field != nullptr) field->SetText(plan::FormatDollars(amount));
}

}  // namespace engine

// Writing amounts into page fields that may not be wired, and where a page's boxes go.
#pragma once

#include <algorithm>
#include <climits>

#include "planner/plan/number_text.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/text_controls.hpp"

namespace engine {

inline void ShowDollars(ui::Edit* field, rtl::Money amount) {
    if (field != nullptr) field->SetText(plan::FormatDollars(amount));
}

// A box's top-left corner at the page's Left + 30, Top + 90. A page's position comes from the
// settings, which may hold any 32-bit value, so the sums are held within int.
inline ui::Point MessagePosition(const ui::Form& page) {
    auto offset = [](int position, int by) {
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(position) + by, INT_MIN, INT_MAX));
    };
    return ui::Point{offset(page.Left(), 30), offset(page.Top(), 90)};
}

}  // namespace engine

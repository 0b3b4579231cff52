// Rows and neighbours from the model's bounds alone.
#include "platform/qt/control_rows.hpp"

#include <algorithm>

namespace qtui {

Box BoxOf(const ui::Control& control) {
    return {control.Left(), control.Top(), control.Left() + control.Width(),
            control.Top() + control.Height()};
}

// Negative when the ranges do not meet: 0..10 and 15..20 give -5.
int Overlap(int start1, int end1, int start2, int end2) {
    return std::min(end1, end2) - std::max(start1, start2);
}

bool SameRow(const Box& a, const Box& b) {
    // Same row when the vertical overlap is more than half the shorter height: heights 20 and 10
    // overlapping by 6 give 12 > 10, true; by 5 give 10 > 10, false.
    return 2 * Overlap(a.Top, a.Bottom, b.Top, b.Bottom) >
           std::min(a.Bottom - a.Top, b.Bottom - b.Top);
}

bool Shown(const ui::Control& control) {
    // Walks up while the parent is a control; the first parent that is not one ends the walk.
    for (const ui::Control* at = &control; at != nullptr;
         at = dynamic_cast<const ui::Control*>(&at->Parent())) {
        if (!at->Visible()) return false;
    }
    return true;
}

// Picks the sibling with the smallest left edge among those left of which the label starts, that
// share its row and are visible themselves; null when there is none.
const ui::Control* ControlAtRightOf(const ui::Label& label) {
    const Box box = BoxOf(label);
    const ui::Control* nearest = nullptr;
    for (const auto& other : label.Parent().Controls()) {
        if (other.get() == &label || !other->Visible() || other->Left() <= box.Left ||
            !SameRow(BoxOf(*other), box)) {
            continue;
        }
        if (nearest == nullptr || other->Left() < nearest->Left()) nearest = other.get();
    }
    return nearest;
}

}  // namespace qtui

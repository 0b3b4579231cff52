// Where the controls of a page stand to one another as a user sees them: which share a row, which
// show, and what stands at a label's right.
#pragma once

#include "platform/ui/control.hpp"
#include "platform/ui/label.hpp"

namespace qtui {

struct Box {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

Box BoxOf(const ui::Control& control);

// The length two spans share; negative when they are apart.
int Overlap(int start1, int end1, int start2, int end2);

// More than half of the lower one's height is shared.
bool SameRow(const Box& a, const Box& b);

// The control and every container above it are visible.
bool Shown(const ui::Control& control);

// The nearest shown control that starts at the label's right in its row, or none.
const ui::Control* ControlAtRightOf(const ui::Label& label);

}  // namespace qtui

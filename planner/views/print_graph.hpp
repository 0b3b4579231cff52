// The graph printed on one page as one print job, a print command of its own.
#pragma once

#include "planner/views/draw_graph.hpp"
#include "planner/views/graph_state.hpp"
#include "platform/gfx/printer.hpp"

namespace views {

// Prints with the scales of the last DrawGraph; the legend lists only the checked series.
// A failure while the job runs ends the job and propagates.
void PrintGraph(GraphState& state, const GraphInputs& in, gfx::Printer& printer);

}  // namespace views

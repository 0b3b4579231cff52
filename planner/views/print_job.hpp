// One page printed as one print job, with the drawing state the printouts share.
#pragma once

#include <functional>

#include "planner/views/graph_state.hpp"
#include "platform/gfx/printer.hpp"

namespace views {

// Starts a job, points the shared helpers at its page (ToPrinter, the page's width and fifteen
// sixteenths of its height), runs drawPage and ends the job. A failure while the job runs ends
// the job, so that the next printout can start, and propagates.
void PrintOnePage(GraphState& state, gfx::Printer& printer, const std::function<void()>& drawPage);

}  // namespace views

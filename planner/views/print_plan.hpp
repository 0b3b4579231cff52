// The forecast table printed in three sections, "Assets", "Expenses" and "Income", each on one
// page or, when the plan has more than 40 years, on two; every page is a print job of its own, and
// the call is one print command (printed to a file, one file holds all its pages).
#pragma once

#include "planner/plan/plan.hpp"
#include "planner/views/graph_state.hpp"
#include "platform/gfx/printer.hpp"

namespace views {

// The figures as the forecast holds them, in the dollars inflationAdjusted names. A printer
// fault ends the printout there; the pages ended before it stay printed.
void PrintPlan(GraphState& state, const plan::Plan& plan, const plan::Forecast& forecast,
               bool inflationAdjusted, gfx::Printer& printer);

}  // namespace views

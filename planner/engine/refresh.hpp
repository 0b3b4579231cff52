// The expense summary refresh: the page's amounts shown from the plan and read back.
#pragma once

#include "planner/engine/summary_view.hpp"
#include "planner/plan/plan.hpp"

namespace engine {

// Renews the debt payment, home total, payroll taxes, tax total, education total and the
// summary values, and shows them on the expense summary (and the tax total on the taxes page).
void FillExpensePage(plan::Plan& plan, SummaryViews views);

// Parses the page's eight category amounts back into the plan; false when one of them cannot be
// read, which keeps the amount just computed.
bool ReadExpensePage(plan::Plan& plan, const ExpenseSummaryView& view);

}  // namespace engine

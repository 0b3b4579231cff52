// The expense summary refresh: the page's amounts written from the plan and read back.
#pragma once

#include "planner/engine/engine_context.hpp"

namespace engine {

// Renews the debt payment, home total, payroll taxes, tax total, education total and the
// summary values, and writes them into the expense summary page (and the taxes page's total).
void FillExpensePage(EngineContext& context);

// Parses the page's eight category amounts back into the plan; false, after an error box at
// the page, when one of them cannot be read.
bool ReadExpensePage(EngineContext& context);

}  // namespace engine

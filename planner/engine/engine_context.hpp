// What one recalculation works on: the plan, the forecast, the engine's working values and the
// page controls the summary refresh writes into and reads back.
#pragma once

#include <array>

#include "planner/plan/plan.hpp"

namespace ui {
class Form;
class Edit;
}  // namespace ui

namespace engine {

class FactorCache;

// Page controls the refresh writes and reads, whether or not their pages are showing.
// A null entry is skipped, so each routine also runs without the pages that it updates.
struct SummaryFields {
    ui::Form* expensePage = nullptr;           // its caption, and where its error box goes
    std::array<ui::Edit*, 11> expenseEdits{};  // its Edit1 .. Edit11
    ui::Edit* taxTotal = nullptr;              // the taxes page's Edit9
    ui::Edit* assetNetWorth = nullptr;         // the assets page's Edit8
};

struct EngineContext {
    plan::Plan& plan;
    plan::Forecast& forecast;
    plan::EngineWorking& working;
    SummaryFields& fields;
    // The run's cache of factors; Recalculate provides one, other callers may leave it out.
    FactorCache* cache = nullptr;
};

}  // namespace engine

// A plan, its forecast and a summary view that keeps what the refresh shows, without pages.
#pragma once

#include <string>

#include "planner/engine/engine_context.hpp"
#include "planner/plan/plan.hpp"
#include "tests/support/kept_summary_view.hpp"

namespace engine_test {

struct EngineFixture {
    const std::string& ExpenseText(int editNumber) const { return view.SummaryText(editNumber); }

    test_support::KeptSummaryView view;
    plan::Plan plan;
    plan::Forecast forecast;
    plan::EngineWorking working;
    engine::EngineContext context{plan, forecast, working, view.Views()};
};

}  // namespace engine_test

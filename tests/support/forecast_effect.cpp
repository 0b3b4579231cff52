// The check of a move's effect on the forecast.
#include "tests/support/forecast_effect.hpp"

#include <gtest/gtest.h>

#include "planner/engine/dollar_mode.hpp"

namespace test_support {

void ExpectForecastEffect(HeadlessPlanner& program, const plan::Forecast& before,
                          ForecastEffect effect, bool currentYear) {
    plan::Forecast& forecast = program.Planner().Forecast;
    // A net worth in forecast[1] still equal to ForecastMarker means no recalculation ran, so only
    // Recomputed expects the marker gone.
    EXPECT_EQ(forecast[1].NetWorth != ForecastMarker, effect == ForecastEffect::Recomputed);
    const plan::Forecast after = forecast;
    const plan::Plan& plan = program.Planner().Plan;
    plan::Forecast expected = before;
    switch (effect) {
        case ForecastEffect::Recomputed:
            program.Recalculate();
            if (currentYear) engine::DeflateForecast(plan, forecast);
            expected = forecast;
            break;
        case ForecastEffect::Deflated:
            engine::DeflateForecast(plan, expected);
            // The fixture's plan must make deflation change values; otherwise the comparison
            // proves nothing.
            EXPECT_FALSE(expected == before) << "the fixture's inflation changes nothing";
            break;
        case ForecastEffect::Inflated:
            engine::InflateForecast(plan, expected);
            EXPECT_FALSE(expected == before) << "the fixture's inflation changes nothing";
            break;
        case ForecastEffect::Untouched:
            break;
    }
    EXPECT_TRUE(after == expected);
    // Restores the forecast as the move left it, undoing the Recalculate done for the comparison.
    forecast = after;
}

}  // namespace test_support

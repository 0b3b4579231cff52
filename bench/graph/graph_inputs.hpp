// A plan of the longest forecast, 76 years with all eight series moving, on a 1920 x 1080
// screen with the graph page filling it.
#pragma once

#include <array>
#include <string>

#include "planner/plan/plan.hpp"
#include "planner/views/draw_graph.hpp"
#include "platform/os/screen_metrics.hpp"

namespace graph_bench {

// With Age1 15 the plan covers 91 - 15 = 76 years, and the constructor fills the forecast years 1
// to 76 to match.
struct LongPlan {
    plan::Plan plan;
    plan::Forecast forecast;
    os::FixedScreenMetrics screen{1920, 1080, 20};
    std::array<std::string, 8> names = {"Net Worth", "Investments", "Property Net", "Other Debt",
                                        "Expenses",  "Income",      "Taxes",        "Distribution"};

    LongPlan() {
        plan.Name1 = "Pat";
        plan.Name2 = "Sam";
        plan.SecondPerson = true;
        plan.Age1 = 15;
        plan.CalendarYear = 2025;
        for (int k = 1; k <= 76; ++k) {
            plan::ForecastYear& y = forecast[k];
            // Net worth climbs, then falls from about year 67. At k = 76 it is 1,520,000 - 866,400
            // = 653,600.
            y.NetWorth = 20'000 * k - 300 * k * k / 2;
            y.TaxDeferred = 8'000 * k;
            y.Taxable = 5'000 * k;
            // Several series jump at years 10, 30, 50 and 55, so the drawn lines have steps as
            // well as slopes.
            y.HomeEquity = k < 10 ? 0 : 150'000 + 4'000 * k;
            y.OtherDebt = k < 30 ? 40'000 - 1'300 * k : 0;
            y.Expenses = 60'000 + 900 * k;
            y.Income = k < 50 ? 90'000 + 1'500 * k : 45'000;
            y.IncomeTaxes = 12'000 + 200 * k;
            y.PropertyTax = k < 10 ? 0 : 4'000;
            y.Distribution = k < 55 ? 0 : 30'000;
        }
    }

    // All eight series are checked, and the image is 1904 x 980 inside a 1920 x 1040 graph area.
    views::GraphInputs Inputs() const {
        return {.Plan = plan,
                .Forecast = forecast,
                .GraphWidth = 1920,
                .GraphHeight = 1040,
                .ImageWidth = 1904,
                .ImageHeight = 980,
                .SeriesChecked = {true, true, true, true, true, true, true, true},
                .InflationAdjusted = true,
                .GraphFontInstalled = false,
                .Screen = screen,
                .SeriesNames = names};
    }
};

}  // namespace graph_bench

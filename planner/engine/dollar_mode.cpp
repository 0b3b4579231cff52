// Converting the forecast between inflation-adjusted and current-year dollars, in place.
#include "planner/engine/dollar_mode.hpp"

#include "planner/engine/factors.hpp"
#include "planner/plan/shown_fields.hpp"
#include "platform/rtl/checked_math.hpp"
#include "platform/rtl/rounding.hpp"

namespace engine {

namespace {

enum class Direction { Inflate, Deflate };

void Convert(const plan::Plan& plan, plan::Forecast& forecast, Direction direction) {
    // The filled years only.
    const Int64 years = plan::ForecastYearCount(plan.Age1);
    for (Int64 r = 1; r <= years && r <= plan::Forecast::Size; ++r) {
        const Ext f = InflationFactor(plan, r - 1);
        plan::ForecastYear& year = forecast[static_cast<int>(r)];
        const auto convert = [&](plan::YearField field) {
            const Ext x = static_cast<Ext>(year.*field);
            const Ext converted =
                direction == Direction::Inflate ? rtl::Checked(x * f) : rtl::CheckedDiv(x, f);
            year.*field = rtl::RoundHalfEven(converted);
        };
        // Every field a view shows; the engine's working fields stay in the dollars of the year.
        for (const plan::ShownGroup& group : plan::ShownGroups)
            for (const plan::ShownField& shown : group.Fields) convert(shown.Value);
        for (plan::YearField field : plan::GraphOnlyFields) convert(field);
    }
}

}  // namespace

void InflateForecast(const plan::Plan& plan, plan::Forecast& forecast) {
    Convert(plan, forecast, Direction::Inflate);
}

void DeflateForecast(const plan::Plan& plan, plan::Forecast& forecast) {
    Convert(plan, forecast, Direction::Deflate);
}

}  // namespace engine

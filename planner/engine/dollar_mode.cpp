// Converting the forecast between inflation-adjusted and current-year dollars, in place.
#include "planner/engine/dollar_mode.hpp"

#include <array>

#include "planner/engine/factors.hpp"
#include "platform/rtl/checked_math.hpp"
#include "platform/rtl/rounding.hpp"

namespace engine {

namespace {

using Field = Int64 plan::ForecastYear::*;

constexpr std::array<Field, 16> ShownFields = {
    &plan::ForecastYear::NetWorth,     &plan::ForecastYear::TaxDeferred,
    &plan::ForecastYear::Taxable,      &plan::ForecastYear::HomeEquity,
    &plan::ForecastYear::OtherDebt,    &plan::ForecastYear::Expenses,
    &plan::ForecastYear::IncomeTaxes,  &plan::ForecastYear::PropertyTax,
    &plan::ForecastYear::Income,       &plan::ForecastYear::Salaries,
    &plan::ForecastYear::Pensions,     &plan::ForecastYear::SocialSecurity,
    &plan::ForecastYear::InvestReturn, &plan::ForecastYear::Distribution,
    &plan::ForecastYear::Mortgage,     &plan::ForecastYear::Property};

enum class Direction { Inflate, Deflate };

void Convert(const plan::Plan& plan, plan::Forecast& forecast, Direction direction) {
    // The filled years only.
    const Int64 years = plan::ForecastYearCount(plan.Age1);
    for (Int64 r = 1; r <= years && r <= plan::Forecast::Size; ++r) {
        const Ext f = InflationFactor(plan, r - 1);
        plan::ForecastYear& year = forecast[static_cast<int>(r)];
        for (Field field : ShownFields) {
            const Ext x = static_cast<Ext>(year.*field);
            const Ext converted =
                direction == Direction::Inflate ? rtl::Checked(x * f) : rtl::CheckedDiv(x, f);
            year.*field = rtl::RoundHalfEven(converted);
        }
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

// The forecast converted between inflation-adjusted and current-year dollars: which fields of
// which years change, and how each figure is rounded.
#include "planner/engine/dollar_mode.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using Y = plan::ForecastYear;
using rtl::Int64;

// One field of a forecast year with its figures in years 2 and 3 as the fixture fills them. At
// 100 % inflation year 2 is divided or multiplied by 2 and year 3 by 4; each figure is distinct,
// and half a dollar goes to the even dollar.
struct FieldRow {
    const char* name;
    Int64 Y::*field;
    Int64 year2, year3;
};

// The sixteen fields the views show, with what each conversion makes of them, worked by hand.
struct ConvertedRow {
    FieldRow filled;
    Int64 deflated2, deflated3;
    Int64 inflated2, inflated3;
    Int64 deflatedThenInflated2, deflatedThenInflated3;
};

// clang-format off
constexpr ConvertedRow Converted[] = {
    // years 2 and 3: filled; deflated; inflated; deflated, then inflated again
    {{"NetWorth",       &Y::NetWorth,        -2011, -3012}, -1006, -753, -4022, -12048, -2012, -3012},
    {{"TaxDeferred",    &Y::TaxDeferred,      2021,  3022},  1010,  756,  4042,  12088,  2020,  3024},
    {{"Taxable",        &Y::Taxable,          2031,  3032},  1016,  758,  4062,  12128,  2032,  3032},
    {{"HomeEquity",     &Y::HomeEquity,       2041,  3042},  1020,  760,  4082,  12168,  2040,  3040},
    {{"OtherDebt",      &Y::OtherDebt,        2051,  3052},  1026,  763,  4102,  12208,  2052,  3052},
    {{"Expenses",       &Y::Expenses,         2061,  3062},  1030,  766,  4122,  12248,  2060,  3064},
    {{"IncomeTaxes",    &Y::IncomeTaxes,      2071,  3072},  1036,  768,  4142,  12288,  2072,  3072},
    {{"PropertyTax",    &Y::PropertyTax,      2081,  3082},  1040,  770,  4162,  12328,  2080,  3080},
    {{"Income",         &Y::Income,           2091,  3092},  1046,  773,  4182,  12368,  2092,  3092},
    {{"Salaries",       &Y::Salaries,         2101,  3102},  1050,  776,  4202,  12408,  2100,  3104},
    {{"Pensions",       &Y::Pensions,         2111,  3112},  1056,  778,  4222,  12448,  2112,  3112},
    {{"SocialSecurity", &Y::SocialSecurity,   2121,  3122},  1060,  780,  4242,  12488,  2120,  3120},
    {{"InvestReturn",   &Y::InvestReturn,     2131,  3132},  1066,  783,  4262,  12528,  2132,  3132},
    {{"Distribution",   &Y::Distribution,     2141,  3142},  1070,  786,  4282,  12568,  2140,  3144},
    {{"Mortgage",       &Y::Mortgage,         2151,  3152},  1076,  788,  4302,  12608,  2152,  3152},
    {{"Property",       &Y::Property,         2171,  3172},  1086,  793,  4342,  12688,  2172,  3172},
};
// clang-format on

// The engine's working values, which stay in the dollars of their year.
constexpr FieldRow Kept[] = {
    {"MortgagePayment", &Y::MortgagePayment, 2161, 3162},
    {"DebtPayments", &Y::DebtPayments, 2181, 3182},
    {"ConsumerDebt", &Y::ConsumerDebt, 2191, 3192},
    {"ConsumerDebtYears", &Y::ConsumerDebtYears, 2201, 3202},
    {"TaxableDraw", &Y::TaxableDraw, 2211, 3212},
    {"TaxDeferredDraw", &Y::TaxDeferredDraw, 2221, 3222},
    {"HomeEquityDraw", &Y::HomeEquityDraw, 2231, 3232},
    {"UnfundedShortfall", &Y::UnfundedShortfall, 2241, 3242},
};

// Person 1 at 88: years 1 to 3 are filled. Years 1 and 4 hold further figures of each field,
// which no conversion changes: year 1 is the first year, year 4 lies beyond person 1's 90th.
class FixtureForecast {
  public:
    FixtureForecast() {
        plan.Age1 = 88;
        plan.InflationRate = 100;
        auto fill = [&](const FieldRow& row) {
            forecast[1].*row.field = row.year2 / 10;
            forecast[2].*row.field = row.year2;
            forecast[3].*row.field = row.year3;
            forecast[4].*row.field = 2 * row.year3;
        };
        for (const ConvertedRow& row : Converted) fill(row.filled);
        for (const FieldRow& row : Kept) fill(row);
    }

    // The converted fields' years 2 and 3 as given, everything else as filled.
    void ExpectYears(Int64 ConvertedRow::*year2, Int64 ConvertedRow::*year3) const {
        ExpectEach([&](const ConvertedRow& row) { return std::pair{row.*year2, row.*year3}; });
    }
    void ExpectAsFilled() const {
        ExpectEach([](const ConvertedRow& row) {
            return std::pair{row.filled.year2, row.filled.year3};
        });
    }

    plan::Plan plan;
    plan::Forecast forecast;

  private:
    template <typename Years>
    void ExpectEach(Years converted) const {
        auto expect = [&](const FieldRow& row, Int64 in2, Int64 in3) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(forecast[1].*row.field, row.year2 / 10);
            EXPECT_EQ(forecast[2].*row.field, in2);
            EXPECT_EQ(forecast[3].*row.field, in3);
            EXPECT_EQ(forecast[4].*row.field, 2 * row.year3);
        };
        for (const ConvertedRow& row : Converted) {
            const auto [in2, in3] = converted(row);
            expect(row.filled, in2, in3);
        }
        for (const FieldRow& row : Kept) expect(row, row.year2, row.year3);
    }
};

TEST(DollarMode, DeflateDividesTheSixteenShownFieldsOfEachFilledYear) {
    FixtureForecast f;
    engine::DeflateForecast(f.plan, f.forecast);
    f.ExpectYears(&ConvertedRow::deflated2, &ConvertedRow::deflated3);
}

TEST(DollarMode, InflateMultipliesTheSixteenShownFieldsOfEachFilledYear) {
    FixtureForecast f;
    engine::InflateForecast(f.plan, f.forecast);
    f.ExpectYears(&ConvertedRow::inflated2, &ConvertedRow::inflated3);
}

TEST(DollarMode, BackAndForthLosesOnlyWhatTheDeflationRounded) {
    FixtureForecast there;
    engine::DeflateForecast(there.plan, there.forecast);
    engine::InflateForecast(there.plan, there.forecast);
    there.ExpectYears(&ConvertedRow::deflatedThenInflated2, &ConvertedRow::deflatedThenInflated3);

    // Multiplying by a whole factor rounds nothing, so dividing again restores every figure.
    FixtureForecast back;
    engine::InflateForecast(back.plan, back.forecast);
    engine::DeflateForecast(back.plan, back.forecast);
    back.ExpectAsFilled();
}

TEST(DollarModeRounding, HalfADollarGoesToTheEvenOneAndNoInflationChangesNothing) {
    struct Row {
        const char* name;
        long double rate;
        int year;
        Int64 value, inflated, deflated;
    };
    // At 50 % the factors are 1.5 and 2.25, exact in binary, so a half is a true half.
    const Row rows[] = {
        {"4.5 down to 4", 50, 2, 3, 4, 2},    {"7.5 up to 8", 50, 2, 5, 8, 3},
        {"-4.5 up to -4", 50, 2, -3, -4, -2}, {"13.5 up to 14", 50, 3, 6, 14, 3},
        {"4.5 in year 3", 50, 3, 2, 4, 1},    {"2.5 down to 2", 100, 2, 5, 10, 2},
        {"3.5 up to 4", 100, 2, 7, 14, 4},    {"year 1 never changes", 100, 1, 7, 7, 7},
        {"no inflation", 0, 3, 5, 5, 5},      {"negative inflation", -10, 3, 5, 5, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        plan::Plan plan;
        plan.Age1 = 88;
        plan.InflationRate = row.rate;
        plan::Forecast inflated;
        inflated[row.year].Income = row.value;
        plan::Forecast deflated = inflated;
        engine::InflateForecast(plan, inflated);
        engine::DeflateForecast(plan, deflated);
        EXPECT_EQ(inflated[row.year].Income, row.inflated);
        EXPECT_EQ(deflated[row.year].Income, row.deflated);
    }
}

}  // namespace

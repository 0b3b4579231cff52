// The series' values from a forecast year, and their colours as the platform stores them.
#include "planner/views/graph_series.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(GraphSeries, ValuesFromTheForecastYear) {
    plan::ForecastYear y;
    y.NetWorth = 1;
    y.TaxDeferred = 20;
    y.Taxable = 300;
    y.HomeEquity = 4;
    y.OtherDebt = 5;
    y.Expenses = 6;
    y.Income = 7;
    y.IncomeTaxes = 800;
    y.PropertyTax = 9000;
    y.Distribution = 10;
    const std::vector<std::int64_t> expected = {1, 320, 4, 5, 6, 7, 9800, 10};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(views::SeriesValue(y, s), expected[s - 1]) << s;

    // Sums beyond 64 bits saturate rather than wrap into a drawable value.
    y.TaxDeferred = y.Taxable = std::numeric_limits<std::int64_t>::max();
    y.IncomeTaxes = y.PropertyTax = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(views::SeriesValue(y, 2), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(views::SeriesValue(y, 7), std::numeric_limits<std::int64_t>::min());
}

TEST(GraphSeries, ColoursRedInTheLowByte) {
    const std::vector<std::pair<int, gfx::Color>> rows = {
        {1, 0x008000}, {2, 0x008080}, {3, 0xFF0000}, {4, 0x000000}, {5, 0x0000FF},
        {6, 0x00FF80}, {7, 0xFF00FF}, {8, 0xFF8000}, {0, 0},        {9, 0}};
    for (const auto& [series, colour] : rows)
        EXPECT_EQ(views::SeriesColor(series), colour) << series;
}

}  // namespace

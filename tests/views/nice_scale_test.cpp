// The axis tops for hand-checked maxima.
#include "planner/views/nice_scale.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Values up to 1000, down to the lowest int64, give 5. Results are in thousands and the steps are
// uneven: 5000 rises to 10 and 25000 to 50, while 10000 stays 10 and 100000 stays 100. From
// 1,000,000,000 up the scale stays 1,000,000.
TEST(NiceScale, RoundsUpToTheNextStepInThousands) {
    struct Row {
        std::int64_t value, scale;
    };
    const std::vector<Row> rows = {
        {std::numeric_limits<std::int64_t>::min(), 5},
        {-1, 5},
        {0, 5},
        {1'000, 5},
        {1'001, 5},
        {5'000, 10},
        {10'000, 10},
        {10'001, 25},
        {24'999, 25},
        {25'000, 50},
        {49'999, 50},
        {50'000, 100},
        {100'000, 100},
        {100'001, 125},
        {124'999, 125},
        {125'000, 250},
        {999'999, 1000},
        {1'000'000, 1000},
        {1'000'001, 1250},
        {12'500'000, 25000},
        {1'000'000'000, 1'000'000},
        {1'000'000'001, 1'000'000},
        {std::numeric_limits<std::int64_t>::max(), 1'000'000},
    };
    for (const Row& row : rows) EXPECT_EQ(views::NiceScale(row.value), row.scale) << row.value;
}

}  // namespace

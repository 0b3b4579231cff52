// Round half to even and the range checks around it.
#include "platform/rtl/rounding.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/exceptions.hpp"

namespace rtl {
namespace {

// Exact halves go to the even neighbour for either sign, and anything off the half goes to the
// nearer integer; 1e15 + 0.5 is an exact half, so it ties down to the even 10^15.
TEST(RoundHalfEven, TiesGoToEven) {
    const std::pair<Ext, Int64> rows[] = {
        {0.5L, 0},    {1.5L, 2},    {2.5L, 2},
        {-0.5L, 0},   {-1.5L, -2},  {-2.5L, -2},
        {2.4999L, 2}, {2.5001L, 3}, {1e15L + 0.5L, 1000000000000000},
        {-7.0L, -7},
    };
    for (const auto& [x, expected] : rows) EXPECT_EQ(RoundHalfEven(x), expected) << x;
}

// Results at either end of Int64 are returned; any value whose rounding would leave the range, and
// infinity and NaN, raise EInvalidOp instead of being converted.
TEST(RoundHalfEven, NeverConvertsWhatDoesNotFit) {
    EXPECT_EQ(RoundHalfEven(-9223372036854775808.0L), std::numeric_limits<Int64>::min());
    EXPECT_EQ(RoundHalfEven(9223372036854775807.0L), std::numeric_limits<Int64>::max());
    // Just below 2^63 the halves are still representable; the last one ties up to 2^63.
    EXPECT_EQ(RoundHalfEven(9223372036854775806.5L), 9223372036854775806);
    for (Ext x : {9223372036854775807.5L, 9223372036854775808.0L, -9223372036854777856.0L, 1e30L,
                  std::numeric_limits<Ext>::infinity(), std::numeric_limits<Ext>::quiet_NaN()})
        EXPECT_THROW(RoundHalfEven(x), EInvalidOp) << x;
}

// ToInteger32 narrows an Int64 and raises ERangeError one step past either end.
TEST(ToInteger32, RangeChecked) {
    EXPECT_EQ(ToInteger32(-2147483648LL), std::numeric_limits<Integer>::min());
    EXPECT_EQ(ToInteger32(2147483647LL), std::numeric_limits<Integer>::max());
    EXPECT_THROW(ToInteger32(2147483648LL), ERangeError);
    EXPECT_THROW(ToInteger32(-2147483649LL), ERangeError);
}

}  // namespace
}  // namespace rtl

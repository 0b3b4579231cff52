// The echoes of the geometries set: a report of one is no user action, until eight newer ones
// have been set without their reports coming.
#include "platform/qt/echo_filter.hpp"

#include <gtest/gtest.h>

namespace qtui {
namespace {

TEST(EchoFilterTest, RemembersTheLastEightValuesSetUntilTheirReportsCome) {
    EchoFilter<int> filter;
    for (int value = 101; value <= 109; ++value) filter.Expect(value);
    EXPECT_FALSE(filter.IsEcho(101)) << "set nine values ago: the user's own";
    EXPECT_TRUE(filter.IsEcho(104));
    EXPECT_FALSE(filter.IsEcho(103)) << "older than an echo that came";
    EXPECT_FALSE(filter.IsEcho(104)) << "a second report of it";
    EXPECT_TRUE(filter.IsEcho(109));
    EXPECT_FALSE(filter.IsEcho(200));
}

}  // namespace
}  // namespace qtui

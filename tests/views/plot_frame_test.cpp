// The plot geometry and which years of a series are drawn.
#include "planner/views/plot_frame.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using views::MakePlotFrame;
using views::PlanSeriesPoint;

// The first-run window, 506 x 574, for a person of 30.
views::PlotFrame FirstRunFrame() { return MakePlotFrame(90, 50, 326, 344, 30); }

TEST(PlotFrame, FirstRunWindowGeometry) {
    const views::PlotFrame f = FirstRunFrame();
    EXPECT_EQ(f.RowStep, 57);
    EXPECT_EQ(f.Decades, 6);
    EXPECT_EQ(f.FirstAge, 30);
    EXPECT_EQ(f.DecadeStep, 54);
    EXPECT_EQ(views::LastYearIndex(f), 60);
    EXPECT_EQ(views::PointX(f, 0), 90);
    EXPECT_EQ(views::PointX(f, 60), 416);
    // Zero lies two pixels below the zero grid line at 50 + 5 * 57.
    EXPECT_EQ(views::PointY(f, 5, 0), 337);
    EXPECT_EQ(views::PointY(f, 5, 5000), 50);
    EXPECT_EQ(views::PointY(f, 5, -1000), 394);
}

TEST(PlotFrame, DecadesByAge) {
    struct Row {
        int age, decades, firstAge, lastYearIndex;
    };
    // Ages outside 15..90 are drawn as the nearest of them.
    const std::vector<Row> rows = {{15, 8, 10, 75}, {19, 8, 10, 71}, {20, 7, 20, 70},
                                   {39, 6, 30, 51}, {89, 1, 80, 1},  {90, 1, 80, 0},
                                   {-5, 8, 10, 75}, {99, 1, 80, 0},  {2147483647, 1, 80, 0}};
    for (const Row& row : rows) {
        const views::PlotFrame f = MakePlotFrame(90, 50, 800, 600, row.age);
        EXPECT_EQ(f.Decades, row.decades) << row.age;
        EXPECT_EQ(f.FirstAge, row.firstAge) << row.age;
        EXPECT_EQ(views::LastYearIndex(f), row.lastYearIndex) << row.age;
    }
    // At 15 the first point lies half a decade right of the left axis.
    const views::PlotFrame young = MakePlotFrame(90, 50, 800, 600, 15);
    EXPECT_EQ(views::PointX(young, 0), 90 + 50);
}

TEST(PlotFrame, SeriesPointBounds) {
    const views::PlotFrame f = FirstRunFrame();
    struct Row {
        int yearIndex;
        long long value, next;
        bool segment, marker;
    };
    // Scale 5: the axis top is 5000 dollars, the lowest row -1000.
    const std::vector<Row> rows = {
        {0, 0, 0, false, false},      {0, 0, 10, true, true},      {0, 10, 0, true, true},
        {0, 5000, 10, true, true},    {0, 5001, 10, false, false}, {0, -1000, 10, true, true},
        {0, -1001, 10, false, false}, {0, 10, 5000, false, true},  {0, 10, -1000, false, true},
        {0, 10, 4999, true, true},    {60, 10, 0, false, true},    {59, 10, 20, true, true},
    };
    for (const Row& row : rows) {
        const views::SeriesPointPlan p = PlanSeriesPoint(f, row.yearIndex, 5, row.value, row.next);
        EXPECT_EQ(p.Segment, row.segment) << row.yearIndex << " " << row.value << " " << row.next;
        EXPECT_EQ(p.Marker, row.marker) << row.yearIndex << " " << row.value << " " << row.next;
    }
    const views::SeriesPointPlan p = PlanSeriesPoint(f, 59, 5, 5000, -1000 + 1);
    EXPECT_EQ(p.X1, views::PointX(f, 59));
    EXPECT_EQ(p.Y1, 50);
    EXPECT_EQ(p.X2, views::PointX(f, 60));
    EXPECT_EQ(p.Y2, views::PointY(f, 5, -999));
    // A printout before any drawing has no scale yet: nothing is plotted.
    EXPECT_FALSE(PlanSeriesPoint(f, 0, 0, 0, 10).Marker);
}

}  // namespace

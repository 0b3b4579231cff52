// Where the graph's years and values fall.
#include "planner/views/plot_frame.hpp"

#include <algorithm>

#include "planner/plan/plan.hpp"
#include "platform/rtl/rounding.hpp"

namespace views {

int GraphAge(Integer Age1) {
    return std::clamp<Integer>(Age1, plan::YoungestAge, plan::LastForecastAge);
}

int RoundToPixel(rtl::Ext x) { return static_cast<int>(rtl::RoundHalfEven(x)); }

PlotFrame MakePlotFrame(int left, int top, int width, int height, Integer Age1) {
    PlotFrame f;
    f.Left = left;
    f.Top = top;
    f.Width = width;
    f.Height = height;
    f.Age1 = GraphAge(Age1);
    // FirstAge falls 0 to 9 years below Age1, and the right axis stands at LastForecastAge. With
    // Age1 = LastForecastAge - 25, Decades = 24 / 10 + 1 = 3 and FirstAge = LastForecastAge - 30.
    f.Decades = (plan::LastForecastAge - 1 - f.Age1) / 10 + 1;
    f.FirstAge = plan::LastForecastAge - 10 * f.Decades;
    f.RowStep = RoundToPixel(static_cast<rtl::Ext>(height) / 6);
    f.DecadeStep = RoundToPixel(static_cast<rtl::Ext>(width) / f.Decades);
    return f;
}

int LastYearIndex(const PlotFrame& frame) { return plan::LastForecastAge - frame.Age1; }

int PointX(const PlotFrame& frame, int yearIndex) {
    // The x position is the year's age less FirstAge, as a share of the axis span; the product is
    // widened to Int64 before it is multiplied by Width.
    const Int64 span = static_cast<Int64>(yearIndex + frame.Age1 - frame.FirstAge) * frame.Width;
    return frame.Left +
           RoundToPixel(static_cast<rtl::Ext>(span) / (plan::LastForecastAge - frame.FirstAge));
}

int PointY(const PlotFrame& frame, Int64 scale, Int64 value) {
    const rtl::Ext top = static_cast<rtl::Ext>(1000 * scale);
    const rtl::Ext fiveSixths = static_cast<rtl::Ext>(5 * static_cast<Int64>(frame.Height));
    // A value of 1000 × scale maps to Top, 0 maps to five sixths of Height (the zero row) and -200
    // × scale maps to the bottom. With Height 600 and scale 500, 250,000 lands at Top + 0.5 × 3000
    // / 6 = Top + 250.
    return frame.Top + RoundToPixel((1 - static_cast<rtl::Ext>(value) / top) * fiveSixths / 6);
}

SeriesPointPlan PlanSeriesPoint(const PlotFrame& frame, int yearIndex, Int64 scale, Int64 value,
                                Int64 nextValue) {
    SeriesPointPlan plan;
    // Only the printed graph can come before any screen drawing has set the scale.
    if (scale <= 0 || (value == 0 && nextValue == 0)) return plan;
    const Int64 top = 1000 * scale;
    const Int64 bottom = -200 * scale;
    // Values off the axes, including saturated series sums, draw neither a marker nor a segment.
    if (value < bottom || value > top) return plan;
    plan.Marker = true;
    plan.X1 = PointX(frame, yearIndex);
    plan.Y1 = PointY(frame, scale, value);
    // The next point must lie strictly inside the axes, and the last year has no next point.
    plan.Segment = nextValue > bottom && nextValue < top && yearIndex != LastYearIndex(frame);
    if (plan.Segment) {
        plan.X2 = PointX(frame, yearIndex + 1);
        plan.Y2 = PointY(frame, scale, nextValue);
    }
    return plan;
}

}  // namespace views

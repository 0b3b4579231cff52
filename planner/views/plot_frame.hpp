// Where the graph's years and values fall: the plot area, its decades and the series points,
// shared by the screen graph and the printed graph.
#pragma once

#include "platform/rtl/types.hpp"

namespace views {

using rtl::Int64;
using rtl::Integer;

struct PlotFrame {
    int Left = 0;    // x of the left axis
    int Top = 0;     // y of the axis top
    int Width = 0;   // from the left to the right axis
    int Height = 0;  // from the top to the bottom border
    int Age1 = 0;    // person 1's age in the first year, as the graph draws it
    int Decades = 0;
    int FirstAge = 0;    // the age at the left axis
    int RowStep = 0;     // between the y label rows
    int DecadeStep = 0;  // between the decade lines
};

// An age outside YoungestAge..LastForecastAge (a hand-edited plan file) is drawn as the nearest of
// them, the same correction the personal data page makes; it keeps the decade arithmetic and the
// number of forecast years within the forecast.
int GraphAge(Integer Age1);

// A real coordinate to a pixel: to the nearest, ties to even.
int RoundToPixel(rtl::Ext x);

PlotFrame MakePlotFrame(int left, int top, int width, int height, Integer Age1);

// The last year index that is plotted; year index i is forecast year i + 1.
int LastYearIndex(const PlotFrame& frame);

int PointX(const PlotFrame& frame, int yearIndex);
int PointY(const PlotFrame& frame, Int64 scale, Int64 value);

// What one year of one series draws: the segment to the next year's point and its marker.
struct SeriesPointPlan {
    bool Segment = false;
    bool Marker = false;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

SeriesPointPlan PlanSeriesPoint(const PlotFrame& frame, int yearIndex, Int64 scale, Int64 value,
                                Int64 nextValue);

}  // namespace views

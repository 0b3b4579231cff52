// The eight graph series.
#include "planner/views/graph_series.hpp"

#include <limits>

namespace views {

namespace {

// Sums of two forecast fields saturate instead of overflowing; such a value lies far above
// any axis and is not drawn.
rtl::Int64 Sum(rtl::Int64 a, rtl::Int64 b) {
    rtl::Int64 sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return a < 0 ? std::numeric_limits<rtl::Int64>::min() : std::numeric_limits<rtl::Int64>::max();
}

}  // namespace

bool OnAssetAxis(int Series) { return Series <= 4; }

rtl::Int64 SeriesValue(const plan::ForecastYear& year, int Series) {
    switch (Series) {
        case 1:
            return year.NetWorth;
        case 2:
            return Sum(year.TaxDeferred, year.Taxable);
        case 3:
            return year.HomeEquity;
        case 4:
            return year.OtherDebt;
        case 5:
            return year.Expenses;
        case 6:
            return year.Income;
        case 7:
            return Sum(year.IncomeTaxes, year.PropertyTax);
        case 8:
            return year.Distribution;
        default:
            return 0;
    }
}

gfx::Color SeriesColor(int Series) {
    switch (Series) {
        case 1:
            return gfx::RGB(0, 128, 0);
        case 2:
            return gfx::RGB(128, 128, 0);
        case 3:
            return gfx::RGB(0, 0, 255);
        case 4:
            return gfx::RGB(0, 0, 0);
        case 5:
            return gfx::RGB(255, 0, 0);
        case 6:
            return gfx::RGB(128, 255, 0);
        case 7:
            return gfx::RGB(255, 0, 255);
        case 8:
            return gfx::RGB(0, 128, 255);
        default:
            return gfx::clBlack;
    }
}

}  // namespace views

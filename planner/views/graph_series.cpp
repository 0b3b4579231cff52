// The eight graph series.
#include "planner/views/graph_series.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "planner/plan/shown_fields.hpp"

namespace views {

namespace {

// Sums of two forecast fields saturate instead of overflowing; such a value lies far above
// any axis and is not drawn.
rtl::Int64 Sum(rtl::Int64 a, rtl::Int64 b) {
    rtl::Int64 sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return a < 0 ? std::numeric_limits<rtl::Int64>::min() : std::numeric_limits<rtl::Int64>::max();
}

using Year = plan::ForecastYear;

// Each series draws one field of the year or the sum of two.
constexpr std::array<std::array<plan::YearField, 2>, SeriesCount> SeriesFields = {{
    {&Year::NetWorth, nullptr},
    {&Year::TaxDeferred, &Year::Taxable},
    {&Year::HomeEquity, nullptr},
    {&Year::OtherDebt, nullptr},
    {&Year::Expenses, nullptr},
    {&Year::Income, nullptr},
    {&Year::IncomeTaxes, &Year::PropertyTax},
    {&Year::Distribution, nullptr},
}};

// The graph shows its figures in the dollars the table shows, so the dollar mode converts them.
static_assert(std::ranges::all_of(SeriesFields, [](const auto& fields) {
    return plan::IsShown(fields[0]) && (!fields[1] || plan::IsShown(fields[1]));
}));

}  // namespace

bool OnAssetAxis(int Series) { return Series <= 4; }

rtl::Int64 SeriesValue(const plan::ForecastYear& year, int Series) {
    if (Series < 1 || Series > SeriesCount) return 0;
    const auto [first, second] = SeriesFields[static_cast<std::size_t>(Series - 1)];
    return second ? Sum(year.*first, year.*second) : year.*first;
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

// The axis top of the graph.
#include "planner/views/nice_scale.hpp"

#include "platform/rtl/rounding.hpp"

namespace views {

rtl::Int64 NiceScale(rtl::Int64 Value) {
    // Above a billion dollars, the top is fixed at 1,000,000 thousands.
    if (Value > 1'000'000'000) return 1'000'000;
    rtl::Ext x = static_cast<rtl::Ext>(Value);
    int e = 0;
    // For example, 3,200,000 is divided four times to 320, rounded up to 500 and scaled back to
    // 5,000,000, which is returned as 5000 thousands.
    while (x > 1000) {
        x = x / 10;
        ++e;
    }
    rtl::Int64 m = x < 125 ? 125 : x < 250 ? 250 : x < 500 ? 500 : 1000;
    rtl::Ext d = static_cast<rtl::Ext>(m);
    for (int k = 0; k < e; ++k) d = d * 10;
    if (d <= 5000)
        d = 5000;
    else if (d == 12500)
        d = 25000;
    return rtl::RoundHalfEven(d) / 1000;
}

}  // namespace views

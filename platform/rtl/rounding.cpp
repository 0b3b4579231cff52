// Round half to even with a range check before the conversion.
#include "platform/rtl/rounding.hpp"

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.hpp"

namespace rtl {

Int64 RoundHalfEven(Ext x) {
    if (std::isnan(x)) throw EInvalidOp();
    // rintl rounds in the current mode, which the program never changes from to-nearest-even;
    // unlike nearbyintl it need not save and restore the floating-point environment, and
    // llrintl of the whole value avoids the control-word switches of a cast. The engine
    // rounds a few thousand times a run, so this is its hot path.
    const Ext r = std::rintl(x);
    constexpr Ext limit = 9223372036854775808.0L;  // 2^63, exact in 80 bits
    if (r < -limit || r >= limit) throw EInvalidOp();
    return std::llrintl(r);
}

Integer ToInteger32(Int64 value) {
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        throw ERangeError();
    return static_cast<Integer>(value);
}

}  // namespace rtl

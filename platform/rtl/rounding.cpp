// Round half to even with a range check before the conversion.
#include "platform/rtl/rounding.hpp"

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.hpp"

namespace rtl {

Int64 RoundHalfEven(Ext x) {
    if (std::isnan(x)) throw EInvalidOp();
    // nearbyintl rounds in the current mode, which the program never changes from to-nearest-even.
    const Ext r = std::nearbyintl(x);
    constexpr Ext limit = 9223372036854775808.0L;  // 2^63, exact in 80 bits
    if (r < -limit || r >= limit) throw EInvalidOp();
    return static_cast<Int64>(r);
}

Integer ToInteger32(Int64 value) {
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        throw ERangeError();
    return static_cast<Integer>(value);
}

}  // namespace rtl

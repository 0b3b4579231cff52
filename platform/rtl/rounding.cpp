// Narrowing of whole numbers to 32 bits.
#include "platform/rtl/rounding.hpp"

#include <limits>

#include "platform/rtl/exceptions.hpp"

namespace rtl {

Integer ToInteger32(Int64 value) {
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        throw ERangeError();
    return static_cast<Integer>(value);
}

}  // namespace rtl

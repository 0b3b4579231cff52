// Sums of whole dollars that raise EIntOverflow instead of wrapping.
#pragma once

#include "platform/rtl/checked_math.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

using rtl::CheckedSub;

// first + rest..., added from the left.
template <typename... Rest>
rtl::Int64 Sum(rtl::Int64 first, Rest... rest) {
    rtl::Int64 total = first;
    ((total = rtl::CheckedAdd(total, rest)), ...);
    return total;
}

}  // namespace engine

// Rounding of reals to whole numbers: half to even, never converting an out-of-range value.
#pragma once

#include "platform/rtl/checked_math.hpp"
#include "platform/rtl/types.hpp"

namespace rtl {

// x rounded to the nearest whole number, ties to even; EInvalidOp for a NaN or a result
// outside the signed 64-bit range.
inline Int64 RoundHalfEven(Ext x) {
    // 2^63 - 0.5 already rounds to 2^63; below -2^63 the next value is -2^63 - 1. The test
    // fails for a NaN as well.
    constexpr Ext lowest = -9223372036854775808.0L;
    constexpr Ext firstTooHigh = 9223372036854775807.5L;
    if (!(x >= lowest && x < firstTooHigh)) RaiseInvalidOp();
    // fistp rounds in the current mode, which the program never changes from to-nearest-even.
    // The library's rint-and-convert switches the control word twice, which stalls the FPU;
    // the engine rounds a few thousand times a run, so this is its hot path.
    Int64 result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

// Narrows to 32 bits; ERangeError when the value does not fit.
Integer ToInteger32(Int64 value);

}  // namespace rtl

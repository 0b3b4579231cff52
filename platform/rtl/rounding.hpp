// Rounding of reals to whole numbers: half to even, never converting an out-of-range value.
#pragma once

#include "platform/rtl/types.hpp"

namespace rtl {

// x rounded to the nearest whole number, ties to even; EInvalidOp for a NaN or a result
// outside the signed 64-bit range.
Int64 RoundHalfEven(Ext x);

// Narrows to 32 bits; ERangeError when the value does not fit.
Integer ToInteger32(Int64 value);

}  // namespace rtl

// Checked arithmetic: faults raise the platform's exceptions instead of trapping or wrapping.
#pragma once

#include "platform/rtl/types.hpp"

namespace rtl {

// Raises EOverflow for an infinity and EInvalidOp for a NaN; returns x otherwise.
Ext Checked(Ext x);

// a / b; EZeroDivide for a nonzero a over 0, EInvalidOp for 0 / 0.
Ext CheckedDiv(Ext a, Ext b);

// base ** exponent by right-to-left binary exponentiation; the reciprocal for a negative exponent.
Ext IntPower(Ext base, Int64 exponent);

// Whole exponents go through IntPower; others are expl(e * logl(x)), with 0 for x = 0.
Ext Power(Ext base, Ext exponent);

// 64-bit integer arithmetic that raises EIntOverflow instead of overflowing.
Int64 CheckedAdd(Int64 a, Int64 b);
Int64 CheckedSub(Int64 a, Int64 b);
Int64 CheckedMul(Int64 a, Int64 b);

}  // namespace rtl

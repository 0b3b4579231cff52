// Checked arithmetic: faults raise the platform's exceptions instead of trapping or wrapping.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/rtl/types.hpp"

namespace rtl {

// The faults, raised out of line so that the inline checks below cost a compare each.
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseIntOverflow();

// Raises EOverflow for an infinity and EInvalidOp for a NaN; returns x otherwise.
inline Ext Checked(Ext x) {
    if (std::isnan(x)) RaiseInvalidOp();
    if (std::isinf(x)) RaiseOverflow();
    return x;
}

// a / b; EZeroDivide for a nonzero a over 0, EInvalidOp for 0 / 0.
inline Ext CheckedDiv(Ext a, Ext b) {
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a)) RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return Checked(a / b);
}

// base ** exponent by right-to-left binary exponentiation; the reciprocal for a negative exponent.
inline Ext IntPower(Ext base, Int64 exponent) {
    // The magnitude as unsigned, so that the most negative exponent has one too.
    auto bits = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent)
                             : static_cast<std::uint64_t>(exponent);
    Ext result = 1.0L;
    Ext x = base;
    while (bits != 0) {
        if (bits & 1U) result *= x;
        bits >>= 1;
        if (bits != 0) x *= x;
    }
    if (exponent < 0) return CheckedDiv(1.0L, Checked(result));
    return Checked(result);
}

// Whole exponents go through IntPower; others are expl(e * logl(x)), with 0 for x = 0.
Ext Power(Ext base, Ext exponent);

// 64-bit integer arithmetic that raises EIntOverflow instead of overflowing.
inline Int64 CheckedAdd(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_add_overflow(a, b, &r)) RaiseIntOverflow();
    return r;
}

inline Int64 CheckedSub(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_sub_overflow(a, b, &r)) RaiseIntOverflow();
    return r;
}

inline Int64 CheckedMul(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_mul_overflow(a, b, &r)) RaiseIntOverflow();
    return r;
}

}  // namespace rtl

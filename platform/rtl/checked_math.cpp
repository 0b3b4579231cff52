// Checked arithmetic on 80-bit reals and 64-bit integers.
#include "platform/rtl/checked_math.hpp"

#include <math.h>

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.hpp"

namespace rtl {

Ext Checked(Ext x) {
    if (std::isnan(x)) throw EInvalidOp();
    if (std::isinf(x)) throw EOverflow();
    return x;
}

Ext CheckedDiv(Ext a, Ext b) {
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a)) throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b);
}

Ext IntPower(Ext base, Int64 exponent) {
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

Ext Power(Ext base, Ext exponent) {
    constexpr Ext int64Limit = 9223372036854775808.0L;  // 2^63
    if (std::truncl(exponent) == exponent && exponent > -int64Limit && exponent < int64Limit)
        return IntPower(base, static_cast<Int64>(exponent));
    if (base == 0.0L) {
        if (exponent < 0.0L) throw EZeroDivide();
        return 0.0L;
    }
    return Checked(::expl(exponent * ::logl(base)));
}

Int64 CheckedAdd(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}

Int64 CheckedSub(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}

Int64 CheckedMul(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}

}  // namespace rtl

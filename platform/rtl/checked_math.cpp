// The checked helpers' faults, and powers with a fractional exponent.
#include "platform/rtl/checked_math.hpp"

#include <math.h>

#include "platform/rtl/exceptions.hpp"

namespace rtl {

void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseOverflow() { throw EOverflow(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseIntOverflow() { throw EIntOverflow(); }

Ext Power(Ext base, Ext exponent) {
    constexpr Ext int64Limit = 9223372036854775808.0L;  // 2^63
    // rintl tells a whole exponent as truncl would, without switching the rounding mode.
    if (std::rintl(exponent) == exponent && exponent > -int64Limit && exponent < int64Limit)
        return IntPower(base, static_cast<Int64>(exponent));
    if (base == 0.0L) {
        if (exponent < 0.0L) RaiseZeroDivide();
        return 0.0L;
    }
    return Checked(::expl(exponent * ::logl(base)));
}

}  // namespace rtl

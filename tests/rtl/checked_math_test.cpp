// Checked reals, powers and 64-bit integer arithmetic.
#include "platform/rtl/checked_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.hpp"

namespace rtl {
namespace {

// Inf and NaN are the long-double specials that feed Checked, to show which fault each one raises;
// Max and Min bound the 64-bit integer checks further down.
constexpr Ext Inf = std::numeric_limits<Ext>::infinity();
constexpr Ext NaN = std::numeric_limits<Ext>::quiet_NaN();
constexpr Int64 Max = std::numeric_limits<Int64>::max();
constexpr Int64 Min = std::numeric_limits<Int64>::min();

// Checked returns a finite value unchanged and maps each non-finite one to its own exception: an
// infinity of either sign to EOverflow, NaN to EInvalidOp.
TEST(Checked, RaisesThePlatformsFaults) {
    EXPECT_EQ(Checked(2.5L), 2.5L);
    EXPECT_THROW(Checked(Inf), EOverflow);
    EXPECT_THROW(Checked(-Inf), EOverflow);
    EXPECT_THROW(Checked(NaN), EInvalidOp);
    EXPECT_EQ(CheckedDiv(1.0L, 4.0L), 0.25L);
    EXPECT_THROW(CheckedDiv(1.0L, 0.0L), EZeroDivide);
    // Dividing a nonzero by a zero of either sign raises EZeroDivide, so the zero's sign does not
    // change the fault; 0/0 has no value at all and raises EInvalidOp instead.
    EXPECT_THROW(CheckedDiv(-1.0L, -0.0L), EZeroDivide);
    EXPECT_THROW(CheckedDiv(0.0L, 0.0L), EInvalidOp);
    // A quotient of two finite values that passes the type's range, here max / 0.5, raises
    // EOverflow rather than coming back as infinity.
    EXPECT_THROW(CheckedDiv(std::numeric_limits<Ext>::max(), 0.5L), EOverflow);
}

TEST(Checked, MessagesAreThePlatforms) {
    EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
    EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
    EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
}

TEST(IntPower, MatchesRepeatedMultiplicationInItsOwnOrder) {
    // x^5 by the bits of 5: result = x, x := x^2, x := x^4, result := x * x^4.
    const Ext x = 1.025L;
    const Ext x2 = x * x;
    const Ext x4 = x2 * x2;
    // Comparing exactly with x * x4, and not with five multiplications in a row, ties IntPower to
    // its squaring order, since another order could round differently in the last bit.
    EXPECT_EQ(IntPower(x, 5), x * x4);
    EXPECT_EQ(IntPower(x, 0), 1.0L);
    // Zero to the power zero is one, not a fault.
    EXPECT_EQ(IntPower(0.0L, 0), 1.0L);
    EXPECT_EQ(IntPower(2.0L, 10), 1024.0L);
    EXPECT_EQ(IntPower(2.0L, -2), 0.25L);
    EXPECT_EQ(IntPower(-3.0L, 3), -27.0L);
}

TEST(IntPower, FaultsAreRaised) {
    EXPECT_THROW(IntPower(10.0L, 5000), EOverflow);
    EXPECT_THROW(IntPower(0.0L, -1), EZeroDivide);
    EXPECT_THROW(IntPower(10.0L, -5000), EOverflow);  // the power is formed before its reciprocal
    EXPECT_EQ(IntPower(1.0L, Min), 1.0L);             // the most negative exponent has a size
}

TEST(Power, WholeAndFractionalExponents) {
    EXPECT_EQ(Power(1.025L, 5.0L), IntPower(1.025L, 5));
    EXPECT_EQ(Power(4.0L, 0.5L), ::expl(0.5L * ::logl(4.0L)));
    EXPECT_EQ(Power(0.0L, 0.5L), 0.0L);
    EXPECT_EQ(Power(-2.0L, 2.0L), 4.0L);
    EXPECT_THROW(Power(-2.0L, 0.5L), EInvalidOp);
    EXPECT_THROW(Power(0.0L, -0.5L), EZeroDivide);
    EXPECT_THROW(Power(10.0L, 1e10L), EOverflow);
}

TEST(CheckedInt64, RaisesIntegerOverflow) {
    EXPECT_EQ(CheckedAdd(Max - 1, 1), Max);
    EXPECT_EQ(CheckedSub(Min + 1, 1), Min);
    EXPECT_EQ(CheckedMul(-3, 4), -12);
    EXPECT_THROW(CheckedAdd(Max, 1), EIntOverflow);
    EXPECT_THROW(CheckedSub(Min, 1), EIntOverflow);
    // Min * -1 would be 2^63, one past Max, so it overflows, while CheckedSub(Min + 1, 1) above
    // lands exactly on Min and is allowed.
    EXPECT_THROW(CheckedMul(Min, -1), EIntOverflow);
    EXPECT_EQ(EIntOverflow().Message(), "Integer overflow");
}

}  // namespace
}  // namespace rtl

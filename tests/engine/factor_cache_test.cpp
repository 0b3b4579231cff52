// The run's factor cache gives exactly what the uncached computation gives, faults included.
#include "planner/engine/factor_cache.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "planner/engine/factors.hpp"
#include "platform/rtl/exceptions.hpp"

namespace {

using engine::Ext;
using engine::FactorCache;
using engine::Growth;
using engine::Person;
using rtl::Int64;

// Every power must match rtl::IntPower bit for bit. When 1.025 comes back after 1.0375 has taken
// the slot, this checks that the slot is refilled rather than still holding the other base's
// values.
TEST(FactorCache, PowersAreIntPowerToTheLastBit) {
    FactorCache cache;
    // Two passes: the first fills the table, the second reads it back. The second base in the
    // same slot must not be served the first one's powers.
    for (const Ext base : {1.025L, 1.0375L, 1.025L}) {
        for (int pass = 0; pass < 2; ++pass) {
            // Steps of 7 from -200 end at 198 and never land on 0, so both negative and positive
            // exponents are read back.
            for (Int64 n = -200; n <= 200; n += 7) {
                EXPECT_EQ(cache.Power(Growth::Inflation, base, n), rtl::IntPower(base, n))
                    << "base " << static_cast<double>(base) << " exponent " << n;
            }
        }
    }
}

TEST(FactorCache, ZeroBasesKeepTheirSign) {
    FactorCache cache;
    EXPECT_EQ(cache.Power(Growth::Cola1, 0.0L, 3), 0.0L);
    // Negative zero to an odd power must keep its sign bit. A negative exponent on zero must throw
    // rather than give an infinity.
    EXPECT_TRUE(std::signbit(cache.Power(Growth::Cola1, -0.0L, 3)));
    EXPECT_THROW(cache.Power(Growth::Cola1, 0.0L, -1), rtl::EZeroDivide);
}

TEST(FactorCache, AFaultIsRaisedEveryTimeItsPowerIsAskedFor) {
    FactorCache cache;
    // Extended precision holds 1e1000 and its fourth power, 1e4000, but not the fifth, 1e5000.
    // Each failing call is made twice to show that a fault is raised again and is never stored as
    // a value.
    const Ext huge = 1e1000L;
    EXPECT_EQ(cache.Power(Growth::Salary1, huge, 4), rtl::IntPower(huge, 4));
    EXPECT_THROW(cache.Power(Growth::Salary1, huge, 5), rtl::EOverflow);
    EXPECT_THROW(cache.Power(Growth::Salary1, huge, 5), rtl::EOverflow);
    EXPECT_THROW(cache.LastPower(0.0L, -0.5L), rtl::EZeroDivide);
    EXPECT_THROW(cache.LastPower(0.0L, -0.5L), rtl::EZeroDivide);
}

// The rows repeat a pair, then change only the exponent, then only the base, and finally return to
// an earlier pair. A result kept for the last call may only be reused when both the base and the
// exponent match.
TEST(FactorCache, LastPowerFollowsBaseAndExponent) {
    FactorCache cache;
    const struct {
        Ext base;
        Ext exponent;
    } rows[] = {{1.5L, 0.23525L}, {1.5L, 0.23525L}, {1.5L, 0.25957L}, {1.6L, 0.25957L},
                {2.0L, 3.0L},     {0.0L, 0.5L},     {1.6L, 0.25957L}};
    for (const auto& row : rows) {
        EXPECT_EQ(cache.LastPower(row.base, row.exponent), rtl::Power(row.base, row.exponent))
            << static_cast<double>(row.base) << " ** " << static_cast<double>(row.exponent);
    }
}

// Two earners with different growth, pensions and benefits, asked for out of order.
TEST(FactorCache, PersonFactorsMatchTheUncachedOnes) {
    // Person 2's employment age lies above the current age and the pension age below it, unlike
    // person 1's.
    plan::Plan p;
    p.InflationRate = 3.1L;
    p.Age1 = 38;
    p.EmploymentAge1 = 22;
    p.RetirementAge1 = 64;
    p.SalaryGrowth1 = 1.2L;
    p.PensionAge1 = 60;
    p.PensionCola1 = 2.0L;
    p.SocialSecurityAge1 = 67;
    p.Age2 = 35;
    p.EmploymentAge2 = 40;
    p.RetirementAge2 = 62;
    p.SalaryGrowth2 = 0.7L;
    p.PensionAge2 = 30;
    p.PensionCola2 = 1.0L;
    p.SocialSecurityAge2 = 62;
    using Factor = Ext (*)(const plan::Plan&, Person, Int64, FactorCache*);
    const Factor factors[] = {engine::SalaryFactor, engine::PensionFactor,
                              engine::SocialSecurityFactor};
    FactorCache cache;
    for (int pass = 0; pass < 2; ++pass) {
        // Years run downward from 90 to -1 over two passes, so the cache is filled out of order
        // and then read back. The call without a cache gives the reference value.
        for (Int64 year = 90; year >= -1; --year) {
            for (const Person person : {Person::One, Person::Two}) {
                for (std::size_t f = 0; f < std::size(factors); ++f) {
                    EXPECT_EQ(factors[f](p, person, year, &cache),
                              factors[f](p, person, year, nullptr))
                        << "factor " << f << ", person " << static_cast<int>(person) << ", year "
                        << year;
                }
            }
        }
    }
}

TEST(FactorCache, AFaultingPersonFactorIsNotKept) {
    plan::Plan p;
    // A rate of -100 makes the growth factor 1 - 100/100 = 0. A pension age below the current age
    // needs a negative power of it, which throws. The second call shows the fault was not kept.
    p.InflationRate = -100.0L;
    p.Age1 = 60;
    p.PensionAge1 = 55;
    FactorCache cache;
    EXPECT_THROW(engine::PensionFactor1(p, 1, &cache), rtl::EZeroDivide);
    EXPECT_THROW(engine::PensionFactor1(p, 1, &cache), rtl::EZeroDivide);
}

}  // namespace

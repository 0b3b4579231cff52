// Growth, payment and person factors, the retirement reduction and the minimum distribution.
#include "planner/engine/factors.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/exceptions.hpp"

namespace {

using engine::Ext;
using plan::Plan;

TEST(InflationFactor, IsOneWithoutYearsOrPositiveRate) {
    struct Case {
        rtl::Rate rate;
        rtl::Int64 years;
        Ext expected;
    };
    const Case cases[] = {
        {2.5L, 0, 1.0L},
        {2.5L, -3, 1.0L},
        {0.0L, 5, 1.0L},
        {-1.0L, 5, 1.0L},
        // The 80-bit product of the binary exponentiation, to the last bit.
        {2.5L, 5, 1.13140821289062499990091259505L},
    };
    for (const Case& c : cases) {
        Plan p;
        p.InflationRate = c.rate;
        EXPECT_EQ(engine::InflationFactor(p, c.years), c.expected)
            << "rate " << static_cast<double>(c.rate) << " years " << c.years;
    }
}

TEST(PaymentFactor, LevelPaymentPerDollar) {
    Plan p;
    p.MortgageRate = 6.0L;
    EXPECT_EQ(engine::PaymentFactor(p, 0), 1.0L);
    EXPECT_EQ(engine::PaymentFactor(p, -2), 1.0L);
    EXPECT_NEAR(static_cast<double>(engine::PaymentFactor(p, 1)), 1.06, 1e-15);
    // Bit for bit, which a power taken in double precision misses.
    EXPECT_EQ(engine::PaymentFactor(p, 30), 0.0726489114900472255322212179751L);
    EXPECT_EQ(p.MortgageRate, 6.0L);
}

TEST(PaymentFactor, RaisesNonPositiveRateToFloorInPlan) {
    for (const rtl::Rate rate : {0.0L, -2.0L}) {
        Plan p;
        p.MortgageRate = rate;
        // Very nearly 1/n: 0.10000055, not 0.1000055.
        EXPECT_EQ(engine::PaymentFactor(p, 10), 0.100000550000823073117182243630L);
        EXPECT_EQ(p.MortgageRate, 0.0001L);
    }
    Plan p;
    p.MortgageRate = 0.0L;
    EXPECT_EQ(engine::PaymentFactor(p, 0), 1.0L);
    EXPECT_EQ(p.MortgageRate, 0.0001L) << "the floor is written before the term is looked at";
}

TEST(PaymentFactor, RateTooSmallForExtendedDividesByZero) {
    Plan p;
    p.MortgageRate = 1e-20L;
    EXPECT_THROW(engine::PaymentFactor(p, 10), rtl::EZeroDivide);
}

TEST(GrowthFactors, AddRealRatesToInflationWithoutClamping) {
    Plan p;
    p.InflationRate = 2.5L;
    p.RealEstateGrowth = 1.5L;
    p.TaxableReturn = -4.0L;
    p.TaxDeferredReturn = 3.0L;
    EXPECT_NEAR(static_cast<double>(engine::InflationGrowth(p)), 1.025, 1e-15);
    EXPECT_NEAR(static_cast<double>(engine::RealEstateGrowthFactor(p)), 1.04, 1e-15);
    EXPECT_NEAR(static_cast<double>(engine::TaxableGrowthFactor(p)), 0.985, 1e-15);
    EXPECT_NEAR(static_cast<double>(engine::TaxDeferredGrowthFactor(p)), 1.055, 1e-15);
}

Plan PersonPlan() {
    Plan p;
    p.InflationRate = 2.5L;
    p.SalaryGrowth1 = 1.0L;
    p.Age1 = 40;
    p.EmploymentAge1 = 43;
    p.RetirementAge1 = 65;
    p.PensionAge1 = 45;
    p.PensionCola1 = 2.0L;
    p.SocialSecurityAge1 = 42;
    return p;
}

TEST(SalaryFactor, StartsAtEmploymentAgeAndEndsBeforeRetirement) {
    const Plan p = PersonPlan();
    struct Case {
        rtl::Int64 year;
        Ext expected;
    };
    const Case cases[] = {
        {1, 0.0L},
        {3, 0.0L},
        {4, 1.07689062499999999998785693567L},  // 1.025^3, carried to the start age
        {5, 1.11458179687499999994514804369L},  // then grown by inflation plus real growth
        {25, 2.21778244684362663011537031288L},
        {26, 0.0L},  // the retirement year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::SalaryFactor1(p, c.year), c.expected) << "year " << c.year;
    }
    Plan noRetirementAge = p;
    noRetirementAge.RetirementAge1 = 0;
    EXPECT_EQ(engine::SalaryFactor1(noRetirementAge, 4), 0.0L);
}

TEST(PensionFactor, GrowsByItsOwnRateAfterStart) {
    Plan p = PersonPlan();
    p.Age1 = 60;
    p.PensionAge1 = 65;
    EXPECT_EQ(engine::PensionFactor1(p, 5), 0.0L);
    EXPECT_EQ(engine::PensionFactor1(p, 6), 1.13140821289062499990091259505L);  // 1.025^5
    EXPECT_EQ(engine::PensionFactor1(p, 8), 1.17711710469140624977894826753L);
    // A start age below the current age: 1.025^-5, then five years of its own growth.
    p.PensionAge1 = 55;
    EXPECT_EQ(engine::PensionFactor1(p, 1), 0.975846551775679231770926902456L);
}

TEST(SocialSecurityFactor, CarriesTodaysBenefitFromYearOne) {
    Plan p = PersonPlan();
    EXPECT_EQ(engine::SocialSecurityFactor1(p, 2), 0.0L);
    EXPECT_EQ(engine::SocialSecurityFactor1(p, 3), 1.05062499999999999996964233917L);
    p.SocialSecurityAge1 = 0;
    EXPECT_EQ(engine::SocialSecurityFactor1(p, 1), 1.0L);
    // The person factors take a negative inflation rate as it stands.
    p.InflationRate = -1.0L;
    EXPECT_EQ(engine::InflationGrowth(p), 0.99L);
    EXPECT_EQ(engine::SocialSecurityFactor1(p, 5), 0.960596010000000000042356951280L);
}

TEST(PersonFactors, PersonTwoReadsOnlyItsOwnValues) {
    Plan p;
    p.InflationRate = 2.5L;
    p.Age2 = 40;
    p.EmploymentAge2 = 43;
    p.RetirementAge2 = 65;
    p.SalaryGrowth2 = 1.0L;
    p.PensionAge2 = 60;
    p.SocialSecurityAge2 = 42;
    p.PensionCola2 = 2.0L;
    p.Age1 = 70;  // person 1's values must not leak in
    p.SalaryGrowth1 = 9.0L;
    p.PensionCola1 = 7.0L;
    EXPECT_EQ(engine::SalaryFactor2(p, 5), 1.11458179687499999994514804369L);
    EXPECT_EQ(engine::SocialSecurityFactor2(p, 3), 1.05062499999999999996964233917L);
    EXPECT_EQ(engine::PensionFactor2(p, 20), 0.0L);
    EXPECT_EQ(engine::SalaryFactor1(p, 5), 0.0L);
    // Person 2 is 60 in year 21: 1.025^20 = 1.6386164403, then person 2's own COLA of 2 %:
    // 1.6386164403 x 1.02^2 = 1.7048165445 in year 23 (person 1's 7 % would give 1.8760519625).
    EXPECT_NEAR(static_cast<double>(engine::PensionFactor2(p, 21)), 1.6386164402903972, 1e-15);
    EXPECT_NEAR(static_cast<double>(engine::PensionFactor2(p, 23)), 1.7048165444781292, 1e-15);
}

TEST(InflationGrowth, MinusHundredMakesNegativePowersDivideByZero) {
    Plan p = PersonPlan();
    p.InflationRate = -100.0L;
    p.Age1 = 60;
    p.PensionAge1 = 55;
    EXPECT_THROW(engine::PensionFactor1(p, 1), rtl::EZeroDivide);
}

TEST(RetirementExpenseFactor, CountsRetiredHalves) {
    struct Case {
        const char* name;
        int age1, retirementAge1, age2, retirementAge2;
        rtl::Money pension1;
        std::vector<Ext> byYear;  // j = 0, 1, ...
        rtl::Money pension2 = 0;
    };
    const Case cases[] = {
        {"both retire later", 60, 65, 58, 62, 0, {1.0L, 1.0L, 1.0L, 1.0L, 0.95L, 0.9L, 0.9L}},
        {"person 1 retired, no pension",
         66,
         66,
         60,
         65,
         0,
         {1.0L, 1.0L, 1.0L, 1.0L, 1.0L, 0.9L, 0.9L}},
        {"person 1 retired, with pension",
         66,
         66,
         60,
         65,
         1000,
         {1.0L, 1.0L, 1.0L, 1.0L, 1.0L, 0.95L, 0.95L}},
        // Person 2 retires the next year: the reduction starts at j = 1.
        {"person 1 retired, person 2 next year", 66, 66, 64, 65, 0, {1.0L, 0.9L, 0.9L}},
        {"both retired", 66, 66, 64, 64, 0, {1.0L, 1.0L, 1.0L, 1.0L}},
        {"one person", 40, 65, 15, 0, 0, {1.0L, 1.0L, 1.0L}},
        // Person 2 retired already, person 1 retires in 5 years: person 2's pension decides,
        // and person 1's must not. No pension: 1 - 2 x 10 / 200 = 0.9 from j = 5.
        {"person 2 retired, no pension",
         60,
         65,
         66,
         66,
         1000,
         {1.0L, 1.0L, 1.0L, 1.0L, 1.0L, 0.9L, 0.9L},
         0},
        // With a pension only one half retires: 1 - 10 / 200 = 0.95 from j = 5.
        {"person 2 retired, with pension",
         60,
         65,
         66,
         66,
         0,
         {1.0L, 1.0L, 1.0L, 1.0L, 1.0L, 0.95L, 0.95L},
         1000},
        // A retirement age below the current age (0 here) is no case of its own: no reduction,
        // also once person 2 retires at j = 3.
        {"person 1 without retirement age", 40, 0, 60, 63, 0, {1.0L, 1.0L, 1.0L, 1.0L, 1.0L}},
    };
    for (const Case& c : cases) {
        Plan p;
        p.RetirementReduction = 10.0L;
        p.Age1 = c.age1;
        p.RetirementAge1 = c.retirementAge1;
        p.Age2 = c.age2;
        p.RetirementAge2 = c.retirementAge2;
        p.Pension1 = c.pension1;
        p.Pension2 = c.pension2;
        for (std::size_t j = 0; j < c.byYear.size(); ++j) {
            EXPECT_EQ(engine::RetirementExpenseFactor(p, static_cast<rtl::Int64>(j)), c.byYear[j])
                << c.name << ", j = " << j;
        }
    }
    Plan onePerson;
    onePerson.RetirementReduction = 10.0L;
    onePerson.Age1 = 40;
    onePerson.RetirementAge1 = 65;
    onePerson.Age2 = 15;
    EXPECT_EQ(engine::RetirementExpenseFactor(onePerson, 40), 1.0L);
}

TEST(MinimumDistribution, FromLastYearsBalanceFromAge71) {
    Plan p;
    plan::Forecast f;
    f[1].TaxDeferred = 100000;
    f[2].TaxDeferred = 90000;
    p.Age1 = 70;
    p.Age2 = 80;  // only person 1's age counts
    EXPECT_EQ(engine::MinimumDistribution(p, f, 1), 0);
    EXPECT_EQ(engine::MinimumDistribution(p, f, 2), 3906);  // 100000 / 25.6 = 3906.25
    EXPECT_EQ(engine::MinimumDistribution(p, f, 3), 3644);  // 90000 / 24.7 = 3643.7
    p.Age1 = 75;
    EXPECT_EQ(engine::MinimumDistribution(p, f, 1), 4545);  // year 1 uses its own balance
}

TEST(MinimumDistribution, TiesGoToTheEvenDollar) {
    Plan p;
    p.Age1 = 75;  // divisor 22.0
    plan::Forecast f;
    const std::pair<rtl::Int64, rtl::Int64> cases[] = {{11, 0}, {33, 2}, {55, 2}, {-11, 0}};
    for (const auto& [balance, expected] : cases) {
        f[1].TaxDeferred = balance;
        EXPECT_EQ(engine::MinimumDistribution(p, f, 1), expected) << balance << " / 22";
    }
}

TEST(DistributionDivisor, TableEndsAndOutside) {
    EXPECT_EQ(engine::DistributionDivisor(70), 26.5L);
    EXPECT_EQ(engine::DistributionDivisor(71), 25.6L);
    EXPECT_EQ(engine::DistributionDivisor(89), 11.4L);
    EXPECT_EQ(engine::DistributionDivisor(90), 11.0L);
    EXPECT_THROW(engine::DistributionDivisor(91), rtl::ERangeError);
    EXPECT_THROW(engine::DistributionDivisor(69), rtl::ERangeError);
}

}  // namespace

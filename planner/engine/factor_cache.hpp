// The factors a run asks for many times a year, each computed once per run.
#pragma once

#include <array>
#include <cstddef>

#include "platform/rtl/checked_math.hpp"
#include "platform/rtl/types.hpp"

namespace engine {

using rtl::Ext;
using rtl::Int64;

// The rates whose whole powers a run asks for again and again.
enum class Growth { Inflation, Salary1, Salary2, Cola1, Cola2, Mortgage };

enum class Person { One, Two };

// A person's factors of a year index.
enum class PersonFactor { Salary, Pension, SocialSecurity };

// A value is kept only after it was computed without a fault, so a lookup returns what the
// computation returns and a fault is raised exactly where the computation raises it. Powers are
// kept for the base they were computed from; a person's factors assume what every run keeps:
// the plan's ages and rates stay as they are while it runs.
class FactorCache {
  public:
    // rtl::IntPower(base, exponent).
    Ext Power(Growth growth, Ext base, Int64 exponent) {
        // +0 and -0 compare equal but differ in odd powers, so a zero base is not kept.
        if (exponent < Lowest || exponent >= Lowest + Exponents || base == 0.0L) {
            return rtl::IntPower(base, exponent);
        }
        PowerTable& t = powers_[static_cast<std::size_t>(growth)];
        // A NaN base is never equal to the kept one, so its powers are never kept.
        if (!t.hasBase || !(t.base == base)) {
            t.known.fill(false);
            t.base = base;
            t.hasBase = true;
        }
        const auto n = static_cast<std::size_t>(exponent - Lowest);
        if (!t.known[n]) {
            t.values[n] = rtl::IntPower(base, exponent);
            t.known[n] = true;
        }
        return t.values[n];
    }

    // compute() for a person's factor of a year, once per run.
    template <typename Compute>
    Ext OfPerson(PersonFactor factor, Person person, Int64 year, Compute compute) {
        if (year < 0 || year >= Years) return compute();
        const std::size_t row =
            static_cast<std::size_t>(factor) * 2 + static_cast<std::size_t>(person);
        const std::size_t n = row * Years + static_cast<std::size_t>(year);
        if (!personKnown_[n]) {
            personValues_[n] = compute();
            personKnown_[n] = true;
        }
        return personValues_[n];
    }

    // rtl::Power(base, exponent), kept for the last base and exponent asked for: the tax fit
    // carries both persons' taxes of a year by the same power of that year's inflation.
    Ext LastPower(Ext base, Ext exponent) {
        // A zero base is not kept for the same reason as above.
        if (!(hasLastPower_ && lastBase_ == base && lastExponent_ == exponent) || base == 0.0L) {
            lastPower_ = rtl::Power(base, exponent);
            lastBase_ = base;
            lastExponent_ = exponent;
            hasLastPower_ = true;
        }
        return lastPower_;
    }

  private:
    // Ages, terms and years since the tax fit's base year all lie well inside this range.
    static constexpr Int64 Lowest = -128;
    static constexpr Int64 Exponents = 256;
    // Year indexes 0 to 80: a contribution looks one year back.
    static constexpr Int64 Years = 81;

    struct PowerTable {
        Ext base = 0.0L;
        bool hasBase = false;
        std::array<bool, Exponents> known{};
        std::array<Ext, Exponents> values;
    };
    std::array<PowerTable, 6> powers_;
    std::array<bool, 3 * 2 * Years> personKnown_{};
    std::array<Ext, 3 * 2 * Years> personValues_;
    bool hasLastPower_ = false;
    Ext lastBase_ = 0.0L;
    Ext lastExponent_ = 0.0L;
    Ext lastPower_ = 0.0L;
};

// rtl::IntPower, through the run's cache when there is one.
inline Ext CachedPower(FactorCache* cache, Growth growth, Ext base, Int64 exponent) {
    return cache != nullptr ? cache->Power(growth, base, exponent) : rtl::IntPower(base, exponent);
}

}  // namespace engine

// The numeric types every module shares.
#pragma once

#include <cfloat>
#include <cstdint>

namespace rtl {

// The engine's reals are x87 extended precision; its figures depend on it.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

using Ext = long double;        // a real intermediate
using Rate = long double;       // a percentage a year: 2.5 means 2.5 %
using Money = std::int64_t;     // whole dollars
using Integer = std::int32_t;   // ages, years, counts, codes
using Int64 = std::int64_t;

}  // namespace rtl

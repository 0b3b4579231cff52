// The plan's two choices that code decides on; the plan and its file keep them as integers.
#pragma once

#include "platform/rtl/types.hpp"

namespace plan {

enum class HomeStatus : rtl::Integer {
    Rent = 1,
    Own = 2,
    RentThenBuy = 3,
    OwnThenBuy = 4,
    OwnThenRent = 5,
};

enum class FilingStatus : rtl::Integer {
    OneSingle = 1,
    MarriedJointly = 2,
    TwoSingles = 3,
    MarriedSeparately = 4,
};

// The integer the plan stores for a choice.
template <class Choice>
constexpr rtl::Integer Code(Choice choice) {
    return static_cast<rtl::Integer>(choice);
}

}  // namespace plan

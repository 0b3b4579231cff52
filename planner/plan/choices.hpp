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

// The choice a stored integer stands for; a value of no enumerator (from a damaged plan file)
// matches no case.
template <class Choice>
constexpr Choice As(rtl::Integer stored) {
    return static_cast<Choice>(stored);
}

template <class Choice>
constexpr bool Is(rtl::Integer stored, Choice choice) {
    return stored == Code(choice);
}

}  // namespace plan

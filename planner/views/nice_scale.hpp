// The axis top of the graph: a round number of thousands of dollars above an axis's largest value.
#pragma once

#include "platform/rtl/types.hpp"

namespace views {

// Largest value in dollars to axis top in thousands; never less than 5.
rtl::Int64 NiceScale(rtl::Int64 Value);

}  // namespace views

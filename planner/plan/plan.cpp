// The bounds check of the forecast's year numbers.
#include "planner/plan/plan.hpp"

#include "platform/rtl/exceptions.hpp"

namespace plan {

ForecastYear& Forecast::operator[](int year) {
    if (year < 1 || year > Size) throw rtl::ERangeError();
    return years_[static_cast<std::size_t>(year - 1)];
}

const ForecastYear& Forecast::operator[](int year) const {
    if (year < 1 || year > Size) throw rtl::ERangeError();
    return years_[static_cast<std::size_t>(year - 1)];
}

}  // namespace plan

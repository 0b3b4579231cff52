// The year of the local system date.
#include "platform/rtl/clock.hpp"

#include <ctime>

namespace rtl {
namespace {
// When set, CurrentYear returns the year it points to instead of reading the clock; a
// ScopedCurrentYear points it at its own member.
const Integer* fixedYear = nullptr;
}

// localtime_r fills tm_year as years after 1900, hence the addition.
Integer CurrentYear() {
    if (fixedYear != nullptr) return *fixedYear;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// Scopes nest: each one restores the year it replaced, so they must end in reverse order.
ScopedCurrentYear::ScopedCurrentYear(Integer year) : year_(year), previous_(fixedYear) {
    fixedYear = &year_;
}

ScopedCurrentYear::~ScopedCurrentYear() { fixedYear = previous_; }

}  // namespace rtl

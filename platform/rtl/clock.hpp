// The current calendar year, the one reading of the system date; tests can set it.
#pragma once

#include "platform/rtl/types.hpp"

namespace rtl {

// The year of the local system date.
Integer CurrentYear();

// Makes CurrentYear() return a fixed year while it lives.
class ScopedCurrentYear {
  public:
    explicit ScopedCurrentYear(Integer year);
    ~ScopedCurrentYear();
    ScopedCurrentYear(const ScopedCurrentYear&) = delete;
    ScopedCurrentYear& operator=(const ScopedCurrentYear&) = delete;

  private:
    Integer year_;
    const Integer* previous_;
};

}  // namespace rtl

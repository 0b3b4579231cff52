// The "C" locale for the C library's number routines, whatever locale the program runs under.
#pragma once

#include <locale.h>

namespace rtl {

// The "C" locale, created once.
locale_t CLocale();

// Switches this thread to the "C" locale while it lives, so that printf writes ".".
class ScopedCLocale {
  public:
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

  private:
    locale_t previous_;
};

}  // namespace rtl

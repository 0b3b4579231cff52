// The drawing and printing failures, with the platform's messages.
#pragma once

#include "platform/rtl/exceptions.hpp"

namespace gfx {

inline constexpr const char* PrintingInProgress = "Printing in progress";
inline constexpr const char* NotPrinting = "Printer is not currently printing";
inline constexpr const char* NoDefaultPrinter = "There is no default printer currently selected";

// A job started twice, ended or drawn on without a start, or a printer that cannot print.
class EPrinter : public rtl::Exception {
    using Exception::Exception;
};

// A bitmap too large to allocate.
class EOutOfResources : public rtl::Exception {
  public:
    EOutOfResources() : Exception("Out of system resources") {}
};

}  // namespace gfx

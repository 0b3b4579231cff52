// Tells web addresses from local files for the shell's "open".
#include "platform/os/shell.hpp"

#include "platform/os/ascii_case.hpp"

namespace os {

bool IsWebAddress(std::string_view target) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (target.size() > scheme.size() && StartsWithIgnoringCase(target, scheme)) return true;
    }
    return false;
}

}  // namespace os

// The program file's own path and folder.
#pragma once

#include <string>

namespace os {

// The running program's file, from /proc/self/exe ("/opt/kestrova/ledra.exe"). Raises
// rtl::EInOutError when the system cannot tell it.
std::string ProgramFileName();

// The folder of the program file with its trailing "/", as the Windows program keeps its
// trailing backslash: a file beside the program is ProgramFolder() + "Double.plan".
std::string ProgramFolder();

}  // namespace os

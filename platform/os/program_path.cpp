// Finds the running program's file through /proc/self/exe.
#include "platform/os/program_path.hpp"

#include <cerrno>
#include <filesystem>

#include "platform/os/files.hpp"

namespace os {

std::string ProgramFileName() {
    std::error_code error;
    // On POSIX, the error_code's value is the errno value, which RaiseInOutError maps to its
    // message.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) RaiseInOutError(error.value());
    return path.string();
}

std::string ProgramFolder() {
    const std::string file = ProgramFileName();
    // Where the path holds no '/', rfind gives npos and npos + 1 wraps to 0, so the result is "".
    return file.substr(0, file.rfind('/') + 1);
}

}  // namespace os

// Runs desktop-file-validate on a desktop entry, as the desktop would judge it.
#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace testing_support {

// The validator's complaints, or "" when it accepts the file; "exit N" is added when it fails
// without a word. The path must not hold a "'".
inline std::string DesktopEntryProblems(const std::string& path) {
    FILE* pipe = ::popen(("desktop-file-validate '" + path + "' 2>&1").c_str(), "r");
    if (pipe == nullptr) return "cannot run desktop-file-validate";
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    const int status = ::pclose(pipe);
    if (status != 0 && output.empty()) output = "exit " + std::to_string(WEXITSTATUS(status));
    return status == 0 ? std::string() : output;
}

}  // namespace testing_support

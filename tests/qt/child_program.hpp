// A built program of ours started as a child process, as a user starts it, and the wait for
// what it does, with a patience that only a program that hangs runs out of.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace qttest {

struct ChildStart {
    std::string Program;
    std::vector<std::string> Arguments{};
    // Empty: the test's own.
    std::string WorkingFolder{};
    // "NAME=value" entries put over the test's environment.
    std::vector<std::string> Environment{};
    // Its output goes nowhere, where it would only flood the test's.
    bool Quiet = false;
};

pid_t StartChild(const ChildStart& start);

// Asks done() until it holds or the patience runs out; true when it held.
bool Within(const std::function<bool()>& done);

// Ends a child that is still running and waits for it.
void KillChild(pid_t child);

}  // namespace qttest

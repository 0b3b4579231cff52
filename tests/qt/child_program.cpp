// Children of the test program.
#include "tests/qt/child_program.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace qttest {
namespace {

// Far beyond what a start or an end takes: only a program that hangs meets it.
constexpr auto Patience = std::chrono::seconds(60);
constexpr auto Step = std::chrono::milliseconds(20);

bool SameName(const std::string& entry, const char* other) {
    const std::size_t name = entry.find('=');
    return std::string_view(other).starts_with(std::string_view(entry).substr(0, name + 1));
}

// The test's environment with the start's entries in place of those of the same name.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> entries;
    for (char** at = environ; *at != nullptr; ++at) {
        bool replaced = false;
        for (const std::string& change : changes) replaced = replaced || SameName(change, *at);
        if (!replaced) entries.emplace_back(*at);
    }
    entries.insert(entries.end(), changes.begin(), changes.end());
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

pid_t StartChild(const ChildStart& start) {
    // Everything is made before the fork: the child of a program with threads only calls what
    // is safe until it runs the program.
    std::vector<std::string> words = {start.Program};
    words.insert(words.end(), start.Arguments.begin(), start.Arguments.end());
    std::vector<std::string> environment = ChildEnvironment(start.Environment);
    const std::vector<char*> argv = Pointers(words);
    const std::vector<char*> envp = Pointers(environment);
    const pid_t parent = ::getpid();
    const pid_t child = fork();
    if (child == 0) {
        // A test that fails before it ends its child must not leave it running, holding the
        // output that ctest waits on.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) _exit(125);
        if (!start.WorkingFolder.empty() && ::chdir(start.WorkingFolder.c_str()) != 0) _exit(126);
        if (start.Quiet) {
            const int nowhere = ::open("/dev/null", O_WRONLY);
            ::dup2(nowhere, STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
        }
        ::execve(start.Program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

bool Within(const std::function<bool()>& done) {
    for (auto end = std::chrono::steady_clock::now() + Patience;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(Step)) {
        if (done()) return true;
    }
    return false;
}

void KillChild(pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

}  // namespace qttest

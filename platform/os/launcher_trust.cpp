// Runs gio as a child process with its own arguments, never through a shell.
#include "platform/os/launcher_trust.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

// The program's own environment is handed to the child unchanged.
extern char** environ;

namespace os {

void MarkLauncherTrusted(const std::string& path) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return;
    // The child's standard input, output and error go to /dev/null, so nothing gio prints reaches
    // this program's streams.
    for (int stream : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null",
                                         stream == 0 ? O_RDONLY : O_WRONLY, 0);
    std::string file = path;
    // The argument vector takes non-const char*, so the literals sit in writable arrays and the
    // path in a copied string.
    char program[] = "gio", verb[] = "set", key[] = "metadata::trusted", value[] = "true";
    char* arguments[] = {program, verb, file.data(), key, value, nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH. When gio cannot be started, nothing is waited for.
    if (posix_spawnp(&child, program, &actions, nullptr, arguments, environ) == 0) {
        int status = 0;
        // Waiting reaps the child and retries on EINTR; its exit status is not looked at.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace os

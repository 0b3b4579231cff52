// Time from process start to the first painted window, and the process's peak memory, for a bare
// Qt window (the yardstick), a bare window with one label (the same plus text) and ledra.exe;
// each run is a whole process with its own empty home folder.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_folder.hpp"

namespace {

struct StartupRun {
    double seconds;
    long peakKiB;
};

constexpr int FirstPaintTimeoutMs = 30000;

[[noreturn]] void ExecProgram(const std::string& program, const std::string& home, int reportFd) {
    const std::string config = home + "/config";
    const std::string data = home + "/data";
    const std::string runtime = home + "/runtime";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LD_PRELOAD", FIRST_PAINT_PROBE_PATH, 1);
    setenv("KESTROVA_PROBE_FD", std::to_string(reportFd).c_str(), 1);
    const std::string folder = std::filesystem::path(program).parent_path();
    if (chdir(folder.c_str()) != 0) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Starts the program and waits for its probe's report; nothing when it fails or hangs.
std::optional<StartupRun> RunToFirstPaint(const std::string& program, const std::string& home) {
    int report[2];
    if (pipe(report) != 0) return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(report[0]);
        ExecProgram(program, home, report[1]);
    }
    close(report[1]);
    pollfd waitForReport{report[0], POLLIN, 0};
    char byte = 0;
    const bool painted =
        poll(&waitForReport, 1, FirstPaintTimeoutMs) == 1 && read(report[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(report[0]);
    if (!painted) kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!painted) return std::nullopt;
    return StartupRun{std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

void BM_StartupToFirstPaint(benchmark::State& state, const std::string& program) {
    if (!std::filesystem::exists(program)) {
        state.SkipWithError((program + " is not built").c_str());
        return;
    }
    const testing_support::TempFolder home;
    // The first start writes the settings; the measured starts are the usual ones.
    if (!RunToFirstPaint(program, home.Folder())) {
        state.SkipWithError((program + " did not paint a window").c_str());
        return;
    }
    long peakKiB = 0;
    for (auto _ : state) {
        const auto run = RunToFirstPaint(program, home.Folder());
        if (!run) {
            state.SkipWithError((program + " did not paint a window").c_str());
            return;
        }
        state.SetIterationTime(run->seconds);
        peakKiB = std::max(peakKiB, run->peakKiB);
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}

BENCHMARK_CAPTURE(BM_StartupToFirstPaint, bare_window, std::string(BARE_WINDOW_PATH))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, labelled_window, std::string(LABELLED_WINDOW_PATH))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, ledra, std::string(LEDRA_PATH))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The settings store: opening a key of a 1 MB store and reading one value, as every start does,
// and refusing a hostile store; with the process's peak memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "common/settings_key.hpp"
#include "platform/os/registry.hpp"
#include "platform/os/registry_file.hpp"
#include "platform/os/registry_store.hpp"
#include "platform/rtl/exceptions.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// 36,000 values in the settings key: about 1 MB.
std::string LargeStore() {
    std::string text =
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Valmoor Technology\\Ferrowise]\r\n";
    for (int i = 0; i < 36000; ++i)
        text +=
            "\"value" + std::to_string(i) + "\"=dword:0000000" + std::to_string(i % 10) + "\r\n";
    return text + "\"myTop\"=dword:00000014\r\n";
}

void BM_OpenKeyAndReadOneValueOfA1MBStore(benchmark::State& state) {
    const testing_support::TempFolder home;
    setenv("XDG_CONFIG_HOME", home.Folder().c_str(), 1);
    const std::string fileName = os::RegistryStore(os::HKEY_LOCAL_MACHINE).FileName();
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path());
    const std::string text = LargeStore();
    testing_support::WriteBytes(fileName, text);
    for (auto _ : state) {
        os::Registry registry;
        registry.SetRootKey(os::HKEY_LOCAL_MACHINE);
        registry.OpenKey(kestrova::SettingsKey, true);
        benchmark::DoNotOptimize(registry.ReadInteger("myTop"));
    }
    state.counters["store_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_OpenKeyAndReadOneValueOfA1MBStore)->Unit(benchmark::kMillisecond);

// One key path of 40,000 levels in 80 KB.
void BM_RefuseADeepKeyFile(benchmark::State& state) {
    std::string text = "[HKEY_LOCAL_MACHINE";
    for (int i = 0; i < 40000; ++i) text += "\\a";
    text += "]\r\n";
    for (auto _ : state) {
        try {
            os::RegistryFile::Parse(text, os::HKEY_LOCAL_MACHINE, "deep");
        } catch (const rtl::ERegistryException&) {
        }
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_RefuseADeepKeyFile)->Unit(benchmark::kMillisecond);

// The largest sound file: 1 MiB of keys at the depth limit, each with a value.
void BM_ParseTheDeepestSoundStore(benchmark::State& state) {
    std::string text;
    for (int key = 0; text.size() < (1u << 20) - 3000; ++key) {
        text += "[HKEY_LOCAL_MACHINE";
        for (int level = 0; level < 511; ++level) text += "\\k";
        text += "\\" + std::to_string(key) + "]\r\n@=dword:1\r\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(os::RegistryFile::Parse(text, os::HKEY_LOCAL_MACHINE, "sound"));
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_ParseTheDeepestSoundStore)->Unit(benchmark::kMillisecond);

// The most values 1 MiB holds: one key, names of a few characters, empty texts.
void BM_ParseTheSmallestValues(benchmark::State& state) {
    std::string text = "[HKEY_LOCAL_MACHINE\\k]\n";
    for (int i = 0; text.size() < (1u << 20) - 16; ++i)
        text += "\"" + std::to_string(i) + "\"=\"\"\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(os::RegistryFile::Parse(text, os::HKEY_LOCAL_MACHINE, "small"));
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_ParseTheSmallestValues)->Unit(benchmark::kMillisecond);

// The most keys 1 MiB holds.
void BM_ParseTheSmallestKeys(benchmark::State& state) {
    std::string text;
    for (int i = 0; text.size() < (1u << 20) - 32; ++i)
        text += "[HKEY_LOCAL_MACHINE\\" + std::to_string(i) + "]\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(os::RegistryFile::Parse(text, os::HKEY_LOCAL_MACHINE, "keys"));
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_ParseTheSmallestKeys)->Unit(benchmark::kMillisecond);

}  // namespace

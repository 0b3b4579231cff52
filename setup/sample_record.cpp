// The sample record's file: a line of explanation, then one line a sample, its checksum in 16
// hexadecimal digits, a blank and its name.
#include "setup/sample_record.hpp"

#include <charconv>
#include <optional>

#include "platform/os/ascii_case.hpp"
#include "platform/os/checksum.hpp"
#include "platform/os/files.hpp"
#include "platform/os/system_files.hpp"
#include "platform/rtl/exceptions.hpp"

namespace setup {
namespace {

constexpr const char* Heading =
    "The sample plans as the installer left them. An update replaces, and the uninstaller "
    "removes, a sample only while it still has the checksum written here.";

constexpr std::size_t DigitCount = 16;

std::optional<std::pair<std::string, std::uint64_t>> ParseLine(const std::string& line) {
    if (line.size() < DigitCount + 2 || line[DigitCount] != ' ') return std::nullopt;
    std::uint64_t sum = 0;
    const char* end = line.data() + DigitCount;
    const auto [stop, error] = std::from_chars(line.data(), end, sum, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    return std::pair(line.substr(DigitCount + 1), sum);
}

}  // namespace

SampleRecord SampleRecord::Read(const std::string& folder) {
    SampleRecord record;
    const std::string path = os::LocateFile(folder + "/" + SampleRecordName);
    if (!os::FileExists(path)) return record;
    try {
        os::TextFileReader reader(path);
        while (!reader.AtEnd()) {
            if (auto entry = ParseLine(reader.ReadLine())) record.sums_.push_back(*entry);
        }
    } catch (const rtl::EInOutError&) {
        // What could be read counts; an unreadable rest leaves those samples to the user.
    }
    return record;
}

bool SampleRecord::AsInstalled(const std::string& folder, const std::string& name) const {
    const std::optional<std::uint64_t> now = os::FileChecksum(folder + "/" + name);
    if (!now) return false;
    for (const auto& [recorded, sum] : sums_) {
        if (os::EqualIgnoringCase(recorded, name)) return sum == *now;
    }
    return false;
}

void SampleRecord::Add(const std::string& folder, const std::string& name) {
    if (const std::optional<std::uint64_t> sum = os::FileChecksum(folder + "/" + name))
        sums_.emplace_back(name, *sum);
}

void SampleRecord::Write(const std::string& folder) const {
    std::vector<std::string> lines = {Heading};
    for (const auto& [name, sum] : sums_) {
        lines.push_back(os::ChecksumText(sum) + " " + name);
    }
    // Our own name, never a file of the user's named like it, and never through a link there.
    // A failure is left unreported, as the header says.
    os::WriteNewFile(folder + "/" + SampleRecordName, os::JoinCrLf(lines));
}

}  // namespace setup

// The install record's file: a line of explanation, then one line a file copied, its name, a
// sample's after its checksum in 16 hexadecimal digits and a blank.
#include "setup/install_record.hpp"

#include <charconv>

#include "platform/os/ascii_case.hpp"
#include "platform/os/checksum.hpp"
#include "platform/os/files.hpp"
#include "platform/os/system_files.hpp"
#include "platform/rtl/exceptions.hpp"

namespace setup {
namespace {

constexpr const char* Heading =
    "The files the installer copied here. The uninstaller removes only these, and an update "
    "replaces, and the uninstaller removes, a sample plan only while it still has the checksum "
    "written before its name.";

constexpr std::size_t DigitCount = 16;

std::optional<std::uint64_t> ParseSum(const std::string& line) {
    if (line.size() < DigitCount + 2 || line[DigitCount] != ' ') return std::nullopt;
    std::uint64_t sum = 0;
    const char* end = line.data() + DigitCount;
    const auto [stop, error] = std::from_chars(line.data(), end, sum, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    return sum;
}

}  // namespace

InstallRecord InstallRecord::Read(const std::string& folder) {
    InstallRecord record;
    record.listsFiles_ = false;
    // Our own name: a file of the user's named like it in another case is no record.
    const std::string path = folder + "/" + InstallRecordName;
    if (!os::NameExists(path)) return record;
    try {
        os::TextFileReader reader(path);
        // An earlier installer's heading or any other first line: a record of samples alone.
        for (bool first = true; !reader.AtEnd(); first = false) {
            const std::string line = reader.ReadLine();
            if (first && line == Heading) {
                record.listsFiles_ = true;
                continue;
            }
            if (const std::optional<std::uint64_t> sum = ParseSum(line))
                record.files_.push_back({line.substr(DigitCount + 1), sum});
            else if (record.listsFiles_ && !line.empty())
                record.files_.push_back({line, std::nullopt});
        }
    } catch (const rtl::EInOutError&) {
        // What could be read counts; an unreadable rest leaves those files to the user.
    }
    return record;
}

const InstallRecord::Entry* InstallRecord::Find(const std::string& name) const {
    for (const Entry& entry : files_) {
        if (os::EqualIgnoringCase(entry.Name, name)) return &entry;
    }
    return nullptr;
}

std::optional<std::string> InstallRecord::ListedName(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry == nullptr ? std::nullopt : std::optional<std::string>(entry->Name);
}

bool InstallRecord::AsInstalled(const std::string& folder, const std::string& name) const {
    const Entry* entry = Find(name);
    if (entry == nullptr || !entry->Sum) return false;
    return os::FileChecksum(folder + "/" + name) == entry->Sum;
}

void InstallRecord::Add(const std::string& folder, const std::string& name, bool sample) {
    const std::string path = os::LocateFile(folder + "/" + name);
    if (!os::FileExists(path)) return;
    files_.push_back({os::NamePart(path), sample ? os::FileChecksum(path) : std::nullopt});
}

void InstallRecord::Write(const std::string& folder) const {
    std::string text = std::string(Heading) + "\r\n";
    for (const auto& [name, sum] : files_)
        text += (sum ? os::ChecksumText(*sum) + " " : std::string()) + name + "\r\n";
    // Never through a link in its place. A failure is left unreported, as the header says.
    os::WriteNewFile(folder + "/" + InstallRecordName, text);
}

}  // namespace setup

// The installer's record of the sample plans it put into an installation folder, by checksum: an
// update replaces, and the uninstaller removes, a sample only while it is as installed, so a plan
// the user typed into a sample is never lost.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace setup {

// The record's file in the installation folder, a short text a user can read.
inline constexpr const char* SampleRecordName = "Installed.txt";

class SampleRecord {
  public:
    // The record in the folder; empty when there is none, and lines it cannot read are skipped.
    static SampleRecord Read(const std::string& folder);

    // Whether the folder's file of that name (ignoring case) has the checksum recorded for it.
    bool AsInstalled(const std::string& folder, const std::string& name) const;

    // Records the folder's file of that name as it is now; a missing file is not recorded.
    void Add(const std::string& folder, const std::string& name);

    // Writes the record into the folder. A failure is not reported: the old record or none
    // stays, which only makes more samples count as the user's.
    void Write(const std::string& folder) const;

  private:
    std::vector<std::pair<std::string, std::uint64_t>> sums_;
};

}  // namespace setup

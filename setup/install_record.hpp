// The installer's record of the files it copied into an installation folder, the sample plans
// with their checksums: the uninstaller removes only these, and an update replaces, and the
// uninstaller removes, a sample only while it is as installed, so a plan the user typed into a
// sample is never lost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace setup {

// The record's file in the installation folder, a short text a user can read.
inline constexpr const char* InstallRecordName = "Installed.txt";

class InstallRecord {
  public:
    // The record in the folder; empty when there is none, and lines it cannot read are skipped.
    static InstallRecord Read(const std::string& folder);

    // Whether the record lists every file copied. One an earlier installer wrote lists only the
    // samples.
    bool ListsFiles() const { return listsFiles_; }

    // The name under which the file of that name (ignoring case) was recorded, or nothing.
    std::optional<std::string> ListedName(const std::string& name) const;

    // Whether the folder's file of that name has the checksum recorded for it.
    bool AsInstalled(const std::string& folder, const std::string& name) const;

    // Records the folder's file of that name (ignoring case) under the name it has there, a
    // sample with its checksum; a missing file is not recorded.
    void Add(const std::string& folder, const std::string& name, bool sample);

    // Writes the record into the folder. A failure is not reported: the old record or none
    // stays, which only makes more files count as the user's.
    void Write(const std::string& folder) const;

  private:
    struct Entry {
        std::string Name;
        std::optional<std::uint64_t> Sum;  // a sample's
    };
    const Entry* Find(const std::string& name) const;

    std::vector<Entry> files_;
    bool listsFiles_ = true;
};

}  // namespace setup

// A temporary folder for one test, benchmark or fuzz run, removed with everything in it.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

class TempFolder {
  public:
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder in one step.
    // pattern.data() is writable since C++17, and on success pattern holds the real name.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make the temporary folder " + pattern);
        }
        path_ = pattern;
    }
    // Permissions are widened before the removal. All errors are swallowed because a destructor
    // must not throw, so a folder that cannot be removed is simply left behind.
    ~TempFolder() {
        MakeRemovable(path_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that exactly one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Folder() const { return path_; }

  private:
    // A read-only folder anywhere below would keep its entries otherwise.
    static void MakeRemovable(const std::filesystem::path& folder) {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        // A symlinked directory is not descended into, so nothing outside the temporary folder
        // gets its permissions changed.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                MakeRemovable(entry.path());
        }
    }

    std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement. A file that cannot be opened is
    // skipped without any error.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the entries of the folder, sorted.
inline std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    // This overload throws when the folder is missing. Entries come in an unspecified order, which
    // is why they are sorted.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testing_support

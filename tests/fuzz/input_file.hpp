// The fuzz bytes as a file, for the targets that read plans from a path.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/temp_folder.hpp"

namespace fuzz_support {

// One folder per fuzzing process, removed when it ends.
inline const std::string& Folder() {
    static const testing_support::TempFolder folder;
    return folder.Folder();
}

// Writes the bytes into a fresh file of the folder and gives its path.
inline std::string InputFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + "/input.plan";
    // A new file each time: truncating the old one would make the file system write it out.
    std::remove(path.c_str());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace fuzz_support

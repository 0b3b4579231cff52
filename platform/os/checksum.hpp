// A short fingerprint of a text or a file's content (64-bit FNV-1a): it tells a changed file from
// the one written, not a forged one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

std::uint64_t Fnv1a64(std::string_view bytes);

// The checksum as 16 lower-case hexadecimal digits.
std::string ChecksumText(std::uint64_t sum);

// The checksum of the regular file at LocateFile(path); nothing when there is none or it cannot
// be read.
std::optional<std::uint64_t> FileChecksum(const std::string& path);

}  // namespace os

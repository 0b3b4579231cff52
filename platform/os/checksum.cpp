// FNV-1a over bytes and over a file's content.
#include "platform/os/checksum.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/os/files.hpp"

namespace os {

// Each byte is XORed in before the multiply, which is the FNV-1a order, and starts from the 64-bit
// offset basis; an empty input returns that basis unchanged.
std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // Reading the bytes as unsigned char keeps bytes above 127 from sign-extending into the XOR.
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string ChecksumText(std::uint64_t sum) {
    char digits[17];
    // The 16 zero-padded digits and the terminating NUL fill the 17-byte buffer exactly.
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(sum));
    return digits;
}

std::optional<std::uint64_t> FileChecksum(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(LocateFile(path), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A stream that did not open reads as empty content, so this check after the read returns
    // nothing instead of the checksum of an empty text.
    if (!in.is_open() || in.bad()) return std::nullopt;
    return Fnv1a64(content);
}

}  // namespace os

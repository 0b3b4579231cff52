// Any store file text is either refused as damaged or read into keys that write out and read
// back as the same keys.
#include <cstdint>
#include <string>

#include "platform/os/registry_file.hpp"
#include "platform/rtl/exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        written = os::RegistryFile::Parse(text, os::HKEY_LOCAL_MACHINE, "input")
                      .Format(os::HKEY_LOCAL_MACHINE);
    } catch (const rtl::ERegistryException&) {
        return 0;
    }
    // What was written must read back, and write out again unchanged.
    try {
        const std::string again = os::RegistryFile::Parse(written, os::HKEY_LOCAL_MACHINE, "again")
                                      .Format(os::HKEY_LOCAL_MACHINE);
        if (again != written) __builtin_trap();
    } catch (const rtl::ERegistryException&) {
        // Only a text too large for a store may be refused; the store never writes one.
        if (written.size() <= os::MaxRegistryFileSize) __builtin_trap();
    }
    return 0;
}

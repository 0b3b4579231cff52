// The system's removals.
#include "platform/os/file_remover.hpp"

#include "platform/os/files.hpp"
#include "platform/os/system_files.hpp"

namespace os {

// The os:: qualification reaches the free functions, not these virtual members, so neither call
// recurses.
bool FileRemover::DeleteFile(const std::string& path) { return os::DeleteFile(path); }

int FileRemover::RemoveDirectory(const std::string& path) { return os::RemoveDirectory(path); }

}  // namespace os

// How the setup tools delete files and remove folders: the system's calls, which a test replaces
// to make a removal fail as it does in a folder the user may not change.
#pragma once

#include <string>

namespace os {

class FileRemover {
  public:
    virtual ~FileRemover() = default;
    // os::DeleteFile: false when it failed.
    virtual bool DeleteFile(const std::string& path);
    // os::RemoveDirectory: 0, or the platform's error code.
    virtual int RemoveDirectory(const std::string& path);
};

}  // namespace os

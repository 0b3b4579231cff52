// The system's file and folder calls as the setup tools make them: each gives 0 or the
// platform's error code, and names are looked up as LocateFile does.
#pragma once

#include <string>

#include "platform/os/files.hpp"

namespace os {

// The platform's error codes that the calls below give.
inline constexpr int ERROR_FILE_NOT_FOUND = 2;
inline constexpr int ERROR_PATH_NOT_FOUND = 3;
inline constexpr int ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr int ERROR_ACCESS_DENIED = 5;
inline constexpr int ERROR_SHARING_VIOLATION = 32;
inline constexpr int ERROR_DUP_NAME = 52;
inline constexpr int ERROR_DISK_FULL = 112;
inline constexpr int ERROR_DIR_NOT_EMPTY = 145;
inline constexpr int ERROR_ALREADY_EXISTS = 183;
inline constexpr int ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr int ERROR_GEN_FAILURE = 31;

// The error code for an errno value; never 0.
int SystemErrorCode(int errnoValue);

// The code of the last failed system call (errno), or 0 when none failed.
int LastSystemError();

// Copies a file with its permission bits. The copy is written whole beside the destination and
// then renamed over it, so a failure (a missing source among them) leaves the old destination as
// it was. A destination that is the source itself (the same entry, or a hard link of it) is left
// alone: 0; a symbolic link there is replaced by the copy, never written through.
int CopyFile(const std::string& source, const std::string& destination, Sync sync = Sync::Flush);

// Writes the content as a new file under the path, as CopyFile writes its copy: a symbolic link
// there is replaced by the file, never written through. The name is taken as it is.
int WriteNewFile(const std::string& path, const std::string& content, Sync sync = Sync::Flush);

// Creates one folder; its parent must exist. ERROR_ALREADY_EXISTS when the name is taken.
int CreateDirectory(const std::string& path);

// Creates the folder and every missing folder above it; 0 also when it is there already.
int CreateDirectoryPath(const std::string& path);

// Removes a folder only when it is empty.
int RemoveDirectory(const std::string& path);

}  // namespace os

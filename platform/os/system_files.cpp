// The setup tools' file and folder calls on POSIX.
#include "platform/os/system_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace os {
namespace {

// The whole content of an open file; false with errno set when a read failed.
bool ReadAll(int fd, std::string& content) {
    // A 64 KiB stack buffer; each chunk is appended to content, and the loop ends only when read
    // returns 0 at end of file.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            // An interrupted read is retried rather than reported as a failure.
            if (errno == EINTR) continue;
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
}

// Neither is followed when it is a symbolic link: a link to the source is not the source.
bool SameEntry(const std::string& a, const std::string& b) {
    struct stat first, second;
    // Both lstat calls must succeed, so a destination that does not exist yet is never the same
    // entry and the copy goes ahead.
    return ::lstat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

int SystemErrorCode(int errnoValue) {
    // Any errno without a case, 0 among them, falls to ERROR_GEN_FAILURE (31); EROFS, for example,
    // gives ERROR_ACCESS_DENIED (5).
    switch (errnoValue) {
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
        case ELOOP:
            return ERROR_PATH_NOT_FOUND;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return ERROR_ACCESS_DENIED;
        case EBUSY:
        case ETXTBSY:
            return ERROR_SHARING_VIOLATION;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return ERROR_DISK_FULL;
        case ENOTEMPTY:
            return ERROR_DIR_NOT_EMPTY;
        case EEXIST:
            return ERROR_ALREADY_EXISTS;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        default:
            return ERROR_GEN_FAILURE;
    }
}

// Tested first because SystemErrorCode never returns 0.
int LastSystemError() { return errno == 0 ? 0 : SystemErrorCode(errno); }

int CopyFile(const std::string& source, const std::string& destination, Sync sync) {
    const std::string from = LocateFile(source);
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return SystemErrorCode(errno);
    struct stat info;
    std::string content;
    // A failed fstat keeps its errno; a folder as the source becomes EISDIR, so
    // ERROR_ACCESS_DENIED.
    int error = ::fstat(in, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    const std::string target = LocateFile(destination);
    const bool same = error == 0 && SameEntry(from, target);
    // When destination and source are one entry, the source is never read.
    if (error == 0 && !same && !ReadAll(in, content)) error = errno;
    ::close(in);
    if (error != 0) return SystemErrorCode(error);
    if (same) return 0;
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits
    // of st_mode.
    error = TryReplaceFile(target, content, info.st_mode & 07777, sync);
    return error == 0 ? 0 : SystemErrorCode(error);
}

int WriteNewFile(const std::string& path, const std::string& content, Sync sync) {
    const int error = TryReplaceFile(path, content, NewFileMode(), sync);
    return error == 0 ? 0 : SystemErrorCode(error);
}

int CreateDirectory(const std::string& path) {
    // An existing name gives EEXIST, so ERROR_ACCESS_DENIED is not what it reports but
    // ERROR_ALREADY_EXISTS.
    return ::mkdir(path.c_str(), 0777) == 0 ? 0 : SystemErrorCode(errno);
}

int CreateDirectoryPath(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error ? SystemErrorCode(error.value()) : 0;
}

int RemoveDirectory(const std::string& path) {
    // rmdir fails with ENOTEMPTY on a folder that still holds entries, giving ERROR_DIR_NOT_EMPTY.
    return ::rmdir(ResolveFileName(path).c_str()) == 0 ? 0 : SystemErrorCode(errno);
}

}  // namespace os

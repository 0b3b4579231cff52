// File system helpers on POSIX.
#include "platform/os/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/os/ascii_case.hpp"
#include "platform/os/checksum.hpp"
#include "platform/rtl/exceptions.hpp"

namespace os {
namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Writes all of the data, as write may take only part of it.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The path with every symbolic link of its last component followed.
std::string LinkTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0) RaiseInOutError(errno);
        link.resize(static_cast<std::size_t>(length));
        path = link.starts_with('/') ? link : FolderPart(path) + link;
    }
    RaiseInOutError(ELOOP);
}

// "." and 16 hexadecimal digits from the target's name: short, so that any legal name can be
// saved, and the same for every save of that name. Six random characters follow.
std::string TemporaryPrefix(const std::string& name) {
    return "." + ChecksumText(Fnv1a64(name)) + ".";
}

// A temporary file, open and locked while its save runs, so that it is never taken for the
// leftover of a save that was killed.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& prefix) {
        for (;;) {
            path = prefix + "XXXXXX";
            fd = ::mkstemp(path.data());
            if (fd < 0) {
                error = errno;
                return;
            }
            ::flock(fd, LOCK_EX);
            // Another save's sweep may have removed it before the lock was taken.
            struct stat opened, named;
            if (::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
                opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
                return;
            ::close(fd);
        }
    }
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd = -1;
    int error = 0;  // of the creation, when fd < 0
    std::string path;
};

// Removes the temporary files of earlier saves of the same name that were killed; those of
// running saves are locked and stay.
void RemoveLeftovers(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        const std::string leftover = folder + name;
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(leftover.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace

unsigned NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string NamePart(const std::string& path) {
    const std::size_t last = path.rfind('/');
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string FolderPart(const std::string& path) {
    const std::size_t last = path.rfind('/');
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string ResolveFileName(const std::string& path) {
    if (path.empty() || Exists(path)) return path;
    const std::string folder = FolderPart(path);
    const std::string name = NamePart(path);
    if (name.empty()) return path;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return path;
    std::string match;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (EqualIgnoringCase(name, entry->d_name)) {
            match = entry->d_name;
            ++matches;
        }
    }
    ::closedir(dir);
    return matches == 1 ? folder + match : path;
}

std::string ShortcutFileName(const std::string& path) {
    constexpr std::string_view link = ".lnk";
    const std::string name = NamePart(path);
    if (name.size() <= link.size() ||
        !EqualIgnoringCase(std::string_view(name).substr(name.size() - link.size()), link))
        return path;
    return path.substr(0, path.size() - link.size()) + ".desktop";
}

std::string LocateFile(const std::string& path) { return ResolveFileName(ShortcutFileName(path)); }

bool NameExists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool FileExists(const std::string& path) {
    struct stat info;
    return ::stat(LocateFile(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool ClearFileAttributes(const std::string& path) {
    const std::string located = LocateFile(path);
    struct stat info;
    if (::lstat(located.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return false;
    return ::chmod(located.c_str(), (info.st_mode & 07777) | S_IWUSR) == 0;
}

bool DeleteFile(const std::string& path) { return ::unlink(LocateFile(path).c_str()) == 0; }

std::string NoFileReason(const std::string& path) {
    struct stat info;
    if (::stat(LocateFile(path).c_str(), &info) != 0) return InOutError(errno).Message();
    return S_ISREG(info.st_mode) ? "" : InOutError(EISDIR).Message();
}

rtl::EInOutError InOutError(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
            return rtl::EInOutError("File not found", 2);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return rtl::EInOutError("Invalid filename", 3);
        case EMFILE:
        case ENFILE:
            return rtl::EInOutError("Too many open files", 4);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EEXIST:
            return rtl::EInOutError("File access denied", 5);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return rtl::EInOutError("Disk full", 101);
        default:
            return rtl::EInOutError("I/O error " + std::to_string(errnoValue), errnoValue);
    }
}

void RaiseInOutError(int errnoValue) { throw InOutError(errnoValue); }

void ReplaceFile(const std::string& path, const std::string& content, Sync sync) {
    // Through a symbolic link the file it points to is replaced, and the link stays.
    const std::string target = LinkTarget(path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A file its owner made read-only is kept from being replaced, as a read-only file is.
    if (exists && S_ISREG(old.st_mode) && (old.st_mode & S_IWUSR) == 0) RaiseInOutError(EACCES);
    // The old file's permissions stay (owner-only stays owner-only).
    const mode_t mode = exists ? old.st_mode & 0777 : NewFileMode();
    if (const int error = TryReplaceFile(target, content, mode, sync); error != 0)
        RaiseInOutError(error);
}

int TryReplaceFile(const std::string& path, const std::string& content, unsigned mode, Sync sync) {
    // A file with several hard links is split from the others: the rename gives this name a
    // new file.
    const std::string folder = FolderPart(path).empty() ? "./" : FolderPart(path);
    const std::string prefix = TemporaryPrefix(NamePart(path));
    RemoveLeftovers(folder, prefix);
    const TemporaryFile temporary(folder + prefix);
    if (temporary.fd < 0) return temporary.error;
    int error = 0;
    if (::fchmod(temporary.fd, static_cast<mode_t>(mode)) != 0 ||
        !WriteAll(temporary.fd, content) || (sync == Sync::Flush && ::fsync(temporary.fd) != 0))
        error = errno;
    // A close reports a deferred write that failed; closing a duplicate keeps the lock.
    if (error == 0 && ::close(::dup(temporary.fd)) != 0) error = errno;
    if (error == 0 && ::rename(temporary.path.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.path.c_str());
        return error;
    }
    if (sync == Sync::Flush) {
        // The rename itself reaches the disk only with the folder.
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    return 0;
}

struct TextFileReader::Impl {
    int fd = -1;
    std::uintmax_t size = 0;
    std::vector<char> buffer = std::vector<char>(1 << 16);
    std::size_t pos = 0;
    std::size_t length = 0;

    // False at the end of the file.
    bool Fill() {
        if (pos < length) return true;
        for (;;) {
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) RaiseInOutError(errno);
            pos = 0;
            length = static_cast<std::size_t>(n);
            return n > 0;
        }
    }
};

TextFileReader::TextFileReader(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (impl_->fd < 0) RaiseInOutError(errno);
    struct stat info;
    const int error = ::fstat(impl_->fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (error != 0) {
        ::close(impl_->fd);
        RaiseInOutError(error);
    }
    impl_->size = static_cast<std::uintmax_t>(std::max<off_t>(info.st_size, 0));
}

std::uintmax_t TextFileReader::Size() const { return impl_->size; }

TextFileReader::~TextFileReader() { ::close(impl_->fd); }

bool TextFileReader::AtEnd() { return !impl_->Fill(); }

std::string TextFileReader::ReadLine() {
    std::string line;
    while (impl_->Fill()) {
        const char* begin = impl_->buffer.data() + impl_->pos;
        const char* end = impl_->buffer.data() + impl_->length;
        const char* newline = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
        if (newline != nullptr) {
            line.append(begin, newline);
            impl_->pos += static_cast<std::size_t>(newline - begin) + 1;
            break;
        }
        line.append(begin, end);
        impl_->pos = impl_->length;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines, Sync sync) {
    ReplaceFile(path, JoinCrLf(lines), sync);
}

}  // namespace os

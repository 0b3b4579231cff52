// File system helpers on POSIX.
#include "platform/os/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/os/ascii_case.hpp"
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

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string NamePart(const std::string& path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string FolderPart(const std::string& path) {
    const std::size_t last = path.find_last_of("/\\");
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

void RaiseInOutError(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
            throw rtl::EInOutError("File not found", 2);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            throw rtl::EInOutError("Invalid filename", 3);
        case EMFILE:
        case ENFILE:
            throw rtl::EInOutError("Too many open files", 4);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EEXIST:
            throw rtl::EInOutError("File access denied", 5);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            throw rtl::EInOutError("Disk full", 101);
        default:
            throw rtl::EInOutError("I/O error " + std::to_string(errnoValue), errnoValue);
    }
}

void ReplaceFile(const std::string& path, const std::string& content, Sync sync) {
    if (const int error = TryReplaceFile(path, content, NewFileMode(), sync); error != 0)
        RaiseInOutError(error);
}

int TryReplaceFile(const std::string& path, const std::string& content, unsigned mode, Sync sync) {
    const std::string folder = FolderPart(path).empty() ? "./" : FolderPart(path);
    std::string temporary = folder + "." + NamePart(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    int error = 0;
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0 || !WriteAll(fd, content) ||
        (sync == Sync::Flush && ::fsync(fd) != 0))
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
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
}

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

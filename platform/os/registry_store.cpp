// Keeps a root key's store file: plain reads, and read-change-replace under flock for writes.
#include "platform/os/registry_store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/os/files.hpp"
#include "platform/os/shell_folders.hpp"
#include "platform/os/xdg_folders.hpp"
#include "platform/rtl/exceptions.hpp"

namespace os {
namespace {

// Closes the descriptor, which releases its flock.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // The descriptor, no longer closed here.
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

[[noreturn]] void RaiseUnreadable(const std::string& fileName, const std::string& reason) {
    throw rtl::ERegistryException("The settings file " + fileName + " cannot be read: " + reason +
                                  ".");
}

[[noreturn]] void RaiseUnreadable(const std::string& fileName, int error) {
    RaiseUnreadable(fileName, std::strerror(error));
}

// The file's text, or nullopt when it does not exist. Reads at most one byte beyond the largest
// sound size, so that a huge file is recognised without being read whole. Opening does not
// wait: a FIFO or a device there is refused at once.
std::optional<std::string> ReadStoreText(const std::string& fileName) {
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        RaiseUnreadable(fileName, errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) RaiseUnreadable(fileName, errno);
    if (!S_ISREG(status.st_mode)) RaiseUnreadable(fileName, "it is not a regular file");
    const auto expected = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    std::string text(std::min(expected, MaxRegistryFileSize) + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(file.get(), text.data() + size, text.size() - size);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            RaiseUnreadable(fileName, errno);
        }
        size += static_cast<std::size_t>(got);
    }
    text.resize(size);
    return text;
}

// The lock file, open and locked. An update that left the store empty removes the lock file and
// may remove the folder after that, so a lock taken on a file no longer there is given up and
// taken anew.
int LockedFile(const std::string& folder, const std::string& name) {
    for (;;) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) RaiseInOutError(error.value());
        const int fd =
            ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
        if (fd < 0) {
            if (errno == ENOENT) continue;
            RaiseInOutError(errno);
        }
        FileDescriptor lock(fd);
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) RaiseInOutError(errno);
        }
        struct stat locked, named;
        if (::fstat(fd, &locked) == 0 && ::stat(name.c_str(), &named) == 0 &&
            locked.st_dev == named.st_dev && locked.st_ino == named.st_ino)
            return lock.Release();
    }
}

}  // namespace

RegistryStore::RegistryStore(RegistryRoot root)
    : root_(root), folder_(ConfigHome() + "/" + std::string(ProgramFolderName)) {}

std::string RegistryStore::FileName() const {
    return folder_ + "/" + std::string(RootName(root_)) + ".reg";
}

RegistryFile RegistryStore::Read() const {
    const std::string fileName = FileName();
    const std::optional<std::string> text = ReadStoreText(fileName);
    RegistryFile file = text ? RegistryFile::Parse(*text, root_, fileName) : RegistryFile();
    if (root_ == HKEY_CURRENT_USER) SeedShellFolders(file);
    return file;
}

bool RegistryStore::Update(const std::function<bool(RegistryFile&)>& change) {
    // The lock is a file of its own: the store file itself is replaced by a new one each time.
    const std::string lockName = FileName() + ".lock";
    const FileDescriptor lock(LockedFile(folder_, lockName));
    RegistryFile file = Read();
    if (!change(file)) return false;
    if (file.Empty()) {
        if (::unlink(FileName().c_str()) != 0 && errno != ENOENT) RaiseInOutError(errno);
        ::unlink(lockName.c_str());
        return true;
    }
    const std::string text = file.Format(root_);
    // The next read would refuse it.
    if (text.size() > MaxRegistryFileSize)
        throw rtl::ERegistryException("The settings file " + FileName() +
                                      " would grow larger than a settings file can be.");
    ReplaceFile(FileName(), text);
    return true;
}

}  // namespace os

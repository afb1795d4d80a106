#include "FileCopy.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666; // less the process's umask
constexpr mode_t kPrivateMode = 0600; // until a replaced file's permissions are taken over
constexpr mode_t kPermissionBits = 0777;
constexpr int kNameTries = 100;
constexpr const char* kOwnFiles = "/proc/self/fd";

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// A name beside `file` that nothing holds: ".copy-<six characters>" in its folder,
// short whatever the file's name, which may already be as long as names go.
std::string besideName(const fs::path& file, unsigned salt)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                (static_cast<unsigned long long>(getpid()) << 32) ^ salt * 0x9E3779B97F4A7C15ULL;
    std::string name = (file.parent_path() / ".copy-").string();
    for (int i = 0; i < 6; ++i, seed /= sizeof kLetters - 1)
        name += kLetters[seed % (sizeof kLetters - 1)];
    return name;
}

// Copies to the end through a buffer, where the kernel cannot copy between the two
// (another file system, a file system without the call, a special file).
std::error_code copyThroughBuffer(int in, int out, std::int64_t& copied, const CopiedSoFar& progress)
{
    std::vector<char> buffer(static_cast<std::size_t>(kCopyChunk));
    for (;;) {
        const ssize_t got = read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (got == 0)
            return {};
        for (ssize_t written = 0; written < got;) {
            const ssize_t now = ::write(out, buffer.data() + written, static_cast<std::size_t>(got - written));
            if (now < 0 && errno == EINTR)
                continue;
            if (now <= 0)
                return now < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
            written += now;
        }
        copied += got;
        if (progress)
            progress(copied);
    }
}

bool kernelCannotCopy(int error)
{
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF ||
           error == EPERM;
}

} // namespace

// The copy's file: unnamed (O_TMPFILE) where the file system has them, so nothing
// shows in the folder until it is put in place; else under a name beside the
// destination.
struct PendingCopy::Aside {
    int fd = -1;
    std::string name; // empty for an unnamed file

    ~Aside()
    {
        if (fd >= 0)
            close(fd);
        if (!name.empty())
            unlink(name.c_str());
    }
};

void PendingCopy::DropAside::operator()(Aside* aside) const
{
    delete aside;
}

std::error_code PendingCopy::write(const fs::path& source, const CopiedSoFar& progress)
{
    const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return lastError();
    struct InFile {
        int fd;
        ~InFile() { close(fd); }
    } const inFile{in};

    struct stat replaced {};
    const bool replaces = stat(final_.c_str(), &replaced) == 0;
    copied_ = 0;
    aside_.reset(new Aside);
    const fs::path folder = final_.has_parent_path() ? final_.parent_path() : fs::path(".");
    const mode_t mode = replaces ? kPrivateMode : kNewFileMode;
    // An unnamed file is given its name through /proc, which a chroot may lack.
    if (access(kOwnFiles, F_OK) == 0)
        aside_->fd = open(folder.c_str(), O_RDWR | O_CLOEXEC | O_TMPFILE, mode);
    else
        errno = EOPNOTSUPP;
    for (unsigned salt = 0; aside_->fd < 0 && salt < kNameTries; ++salt) {
        if (salt > 0 && errno != EEXIST)
            break;
        aside_->name = besideName(final_, salt);
        aside_->fd = open(aside_->name.c_str(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, mode);
    }
    if (aside_->fd < 0) {
        const std::error_code error = lastError();
        aside_->name.clear();
        aside_.reset();
        return error;
    }
    if (replaces && fchmod(aside_->fd, replaced.st_mode & kPermissionBits) != 0)
        return lastError();

    const int out = aside_->fd;
    std::int64_t& copied = copied_;
    for (;;) {
        // A chunk at a time, so that a long copy tells how far it got.
        std::int64_t chunk = 0;
        while (chunk < kCopyChunk) {
            const ssize_t now =
                copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(kCopyChunk - chunk), 0);
            if (now < 0 && errno == EINTR)
                continue;
            // Nothing from the very start may also be a file whose size says nothing
            // of its bytes (procfs): the buffer reads it to its end.
            if ((now < 0 && copied + chunk == 0 && kernelCannotCopy(errno)) || (now == 0 && copied + chunk == 0))
                return copyThroughBuffer(in, out, copied, progress);
            if (now < 0)
                return lastError();
            if (now == 0)
                break;
            chunk += now;
        }
        copied += chunk;
        if (chunk > 0 && progress)
            progress(copied);
        if (chunk < kCopyChunk)
            return {};
    }
}

std::error_code PendingCopy::commit(Durability durability)
{
    if (!aside_)
        return std::make_error_code(std::errc::bad_file_descriptor);
    // As with any file put in place by rename: a file system that cannot flush says
    // so, and the copy goes in place all the same.
    if (durability == Durability::Flushed)
        fdatasync(aside_->fd);
    if (!aside_->name.empty()) {
        if (rename(aside_->name.c_str(), final_.c_str()) != 0)
            return lastError();
        aside_->name.clear();
        aside_.reset();
        return {};
    }
    // An unnamed file is given the destination's name, or a name beside it first
    // when the destination exists, which it then replaces in one step.
    const std::string self = std::string(kOwnFiles) + "/" + std::to_string(aside_->fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, final_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        aside_.reset();
        return {};
    }
    if (errno != EEXIST)
        return lastError();
    for (unsigned salt = 0; salt < kNameTries; ++salt) {
        const std::string beside = besideName(final_, salt);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, beside.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return lastError();
        }
        if (rename(beside.c_str(), final_.c_str()) != 0) {
            const std::error_code error = lastError();
            unlink(beside.c_str());
            return error;
        }
        aside_.reset();
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

} // namespace platform

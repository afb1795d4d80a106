#include "FileCopy.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateMode = 0600; // a move's copy until it takes over the source's mode
constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kModeBits = 07777; // with set-user-ID, set-group-ID and sticky
constexpr int kNameTries = 100;
constexpr blkcnt_t kStatBlock = 512; // the unit of st_blocks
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

// Writes all of `bytes` at `offset`; a write that takes nothing is a full disk.
std::error_code writeAll(int out, const char* bytes, std::size_t size, off_t offset)
{
    for (std::size_t written = 0; written < size;) {
        const ssize_t now = pwrite(out, bytes + written, size - written, offset + static_cast<off_t>(written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return now < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
        written += static_cast<std::size_t>(now);
    }
    return {};
}

// Reads into `buffer` at `offset`: the bytes read, 0 at the end, -1 on failure.
ssize_t readAt(int in, std::vector<char>& buffer, std::size_t size, off_t offset)
{
    for (;;) {
        const ssize_t got = pread(in, buffer.data(), size, offset);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool kernelCannotCopy(int error)
{
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF ||
           error == EPERM;
}

// Copies the source's bytes into the copy's file at the same offsets, a chunk at a
// time so that a long copy tells how far it got: by the kernel while it can (same
// file system), else through a buffer (another file system, a file system without
// the call).
class ByteCopier {
public:
    ByteCopier(int in, int out, std::int64_t& copied, const CopiedSoFar& progress)
        : in_(in),
          out_(out),
          copied_(copied),
          progress_(progress)
    {
    }

    // The bytes from `from` up to `to`; a source that ends early ends the range.
    std::error_code range(off_t from, off_t to)
    {
        while (from < to) {
            const auto chunk = static_cast<std::size_t>(std::min<off_t>(kCopyChunk, to - from));
            const ssize_t now = kernelCopies_ ? byKernel(from, chunk) : throughBuffer(from, chunk);
            if (now < 0)
                return lastError();
            if (now == 0 && !kernelCopies_)
                return {};
            from += now;
            tell(from);
        }
        return {};
    }

    // A file whose size says nothing of its bytes (procfs): read to its end.
    std::error_code toTheEnd()
    {
        kernelCopies_ = false;
        for (off_t at = 0;;) {
            const ssize_t now = throughBuffer(at, static_cast<std::size_t>(kCopyChunk));
            if (now <= 0)
                return now < 0 ? lastError() : std::error_code{};
            at += now;
            tell(at);
        }
    }

    void tell(std::int64_t copied)
    {
        copied_ = copied;
        if (progress_ && copied > told_) {
            told_ = copied;
            progress_(copied);
        }
    }

private:
    // What the kernel copied; 0 with kernelCopies_ cleared where it cannot.
    ssize_t byKernel(off_t from, std::size_t chunk)
    {
        for (;;) {
            loff_t inAt = from;
            loff_t outAt = from;
            const ssize_t now = copy_file_range(in_, &inAt, out_, &outAt, chunk, 0);
            if (now < 0 && errno == EINTR)
                continue;
            if ((now < 0 && kernelCannotCopy(errno)) || now == 0) {
                // Nothing where bytes were expected may also be a file system that
                // copies nothing itself: the buffer tells.
                kernelCopies_ = false;
                return throughBuffer(from, chunk);
            }
            return now;
        }
    }

    ssize_t throughBuffer(off_t from, std::size_t chunk)
    {
        buffer_.resize(static_cast<std::size_t>(kCopyChunk));
        const ssize_t got = readAt(in_, buffer_, chunk, from);
        if (got <= 0)
            return got;
        if (const std::error_code error = writeAll(out_, buffer_.data(), static_cast<std::size_t>(got), from)) {
            errno = error.value();
            return -1;
        }
        return got;
    }

    int in_;
    int out_;
    std::int64_t& copied_;
    const CopiedSoFar& progress_;
    std::int64_t told_ = 0;
    bool kernelCopies_ = true;
    std::vector<char> buffer_;
};

// The data of `in` into `out`, holes skipped: the copy's holes come from its size,
// set at the end, so a sparse file stays sparse.
std::error_code copyData(int in, int out, const struct stat& from, std::int64_t& copied, ByteCopier& copier)
{
    const off_t size = from.st_size;
    // A file of one block whose block is on the disk has no hole to look for, and
    // its copy is as long as its source once that block is written.
    if (size <= from.st_blksize && from.st_blocks * kStatBlock >= size) {
        if (const std::error_code error = copier.range(0, size))
            return error;
        if (copied != size && ftruncate(out, size) != 0)
            return lastError();
        copier.tell(size);
        return {};
    }
    for (off_t at = 0; at < size;) {
        off_t data = lseek(in, at, SEEK_DATA);
        off_t hole = size;
        if (data < 0 && errno == ENXIO)
            break; // a hole to the end
        if (data < 0)
            data = at; // a file system that cannot tell: all of it is data
        else if (const off_t next = lseek(in, data, SEEK_HOLE); next >= 0)
            hole = std::min(size, next);
        if (const std::error_code error = copier.range(data, hole))
            return error;
        at = hole;
    }
    if (ftruncate(out, size) != 0)
        return lastError();
    copier.tell(size);
    return {};
}

std::int64_t nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// A move's copy takes over what `mv` keeps: the owner where the system allows it
// (a set-user-ID or set-group-ID bit then goes, as it would give the user's rights
// to another's file), the mode, the times of last access and writing.
std::error_code keepAttributes(int out, const struct stat& source)
{
    mode_t mode = source.st_mode & kModeBits;
    if (fchown(out, source.st_uid, source.st_gid) != 0)
        mode &= ~mode_t{S_ISUID | S_ISGID};
    if (fchmod(out, mode) != 0)
        return lastError();
    const timespec times[2] = {source.st_atim, source.st_mtim};
    return futimens(out, times) == 0 ? std::error_code{} : lastError();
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
    // A link is never followed to a file it leads to: what is copied is a file.
    const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return lastError();
    struct InFile {
        int fd;
        ~InFile() { close(fd); }
    } const inFile{in};
    struct stat from {};
    if (fstat(in, &from) != 0)
        return lastError();
    source_ = {static_cast<std::uint64_t>(from.st_dev), static_cast<std::uint64_t>(from.st_ino), from.st_size,
               nanoseconds(from.st_mtim)};

    copied_ = 0;
    aside_.reset(new Aside);
    const fs::path folder = final_.has_parent_path() ? final_.parent_path() : fs::path(".");
    // A copy is made with the source's permissions, which the umask narrows; a
    // move's copy is private until it takes over the source's whole mode.
    const mode_t mode = purpose_ == CopyFor::Copy ? from.st_mode & kPermissionBits : kPrivateMode;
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

    ByteCopier copier(in, aside_->fd, copied_, progress);
    const std::error_code error =
        from.st_size == 0 ? copier.toTheEnd() : copyData(in, aside_->fd, from, copied_, copier);
    if (error || purpose_ == CopyFor::Copy)
        return error;
    return keepAttributes(aside_->fd, from);
}

bool PendingCopy::sourceUnchanged(const fs::path& source) const
{
    struct stat now {};
    if (lstat(source.c_str(), &now) != 0)
        return false;
    const SourceState state{static_cast<std::uint64_t>(now.st_dev), static_cast<std::uint64_t>(now.st_ino), now.st_size,
                            nanoseconds(now.st_mtim)};
    return state == source_;
}

std::error_code PendingCopy::commit(Durability durability, Placing placing)
{
    if (!aside_)
        return std::make_error_code(std::errc::bad_file_descriptor);
    // A file system that has nothing to flush to (it cannot sync) lets the copy go
    // in place; one that failed to write it keeps it aside.
    if (durability == Durability::Flushed && fdatasync(aside_->fd) != 0 && errno != EINVAL && errno != ENOSYS)
        return lastError();
    if (!aside_->name.empty()) {
        if (const std::error_code error = moveEntry(aside_->name, final_, placing))
            return error;
        aside_->name.clear();
        aside_.reset();
        return {};
    }
    // An unnamed file is given the destination's name, or a name beside it first
    // when it replaces the destination, which it then does in one step.
    const std::string self = std::string(kOwnFiles) + "/" + std::to_string(aside_->fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, final_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        aside_.reset();
        return {};
    }
    if (errno != EEXIST || placing == Placing::New)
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

std::error_code moveEntry(const fs::path& from, const fs::path& to, Placing placing)
{
    if (placing == Placing::Replacing)
        return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastError();
    // A file system that cannot rename without replacing: a second name that can
    // only be new, then the first goes. Entries that take no second name (folders)
    // are not moved at all rather than at the risk of replacing.
    if (link(from.c_str(), to.c_str()) != 0)
        return lastError();
    if (unlink(from.c_str()) != 0) {
        const std::error_code error = lastError();
        unlink(to.c_str());
        return error;
    }
    return {};
}

WrittenSince::WrittenSince(const fs::path& folder)
    : folder_(folder),
      fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

WrittenSince::~WrittenSince()
{
    if (fd_ >= 0)
        close(fd_);
}

std::error_code WrittenSince::flush(const fs::path& /*tree*/)
{
    // The file system's writing whole, in one call; a failed writing of any of its
    // files since the folder was opened fails it.
    if (fd_ < 0)
        return std::make_error_code(std::errc::bad_file_descriptor);
    if (syncfs(fd_) != 0 && errno != EINVAL && errno != ENOSYS)
        return lastError();
    return {};
}

} // namespace platform

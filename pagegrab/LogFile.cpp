#include "LogFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pagegrab {

#ifdef _WIN32

namespace {
// The lock covers one byte far past any real end of the file: Windows locks
// are mandatory for the bytes they cover, and readers of log.html (a browser,
// an editor) must not be kept out while a run appends.
constexpr DWORD kLockOffsetHigh = 0x40000000;
constexpr DWORD kLockLength = 1;

OVERLAPPED lockPosition()
{
    OVERLAPPED position{};
    position.OffsetHigh = kLockOffsetHigh;
    return position;
}
} // namespace

LogFile::LogFile(const char* name)
    : name_(name),
      // Append-only access: every write lands at the end as one piece, whatever
      // other programs write meanwhile.
      file_(CreateFileA(name, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, nullptr))
{
}

LogFile::~LogFile()
{
    if (!isOpen())
        return;
    unlock();
    CloseHandle(file_);
}

void LogFile::unlock()
{
    if (!locked_)
        return;
    OVERLAPPED position = lockPosition();
    UnlockFileEx(file_, 0, kLockLength, 0, &position);
    locked_ = false;
}

bool LogFile::isOpen() const
{
    return file_ != INVALID_HANDLE_VALUE;
}

bool LogFile::lockForAppending()
{
    OVERLAPPED position = lockPosition();
    locked_ = isOpen() && LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, kLockLength, 0, &position);
    return locked_;
}

bool LogFile::append(std::string_view bytes, std::uint64_t& written)
{
    while (isOpen() && !bytes.empty()) {
        DWORD wrote = 0;
        if (!WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) || wrote == 0)
            return false;
        written += wrote;
        bytes.remove_prefix(wrote);
    }
    return isOpen();
}

std::optional<std::uint64_t> LogFile::size() const
{
    LARGE_INTEGER size{};
    if (!isOpen() || !GetFileSizeEx(file_, &size))
        return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

// The append-only handle cannot shorten the file: a second one for writing can.
bool LogFile::truncateTo(std::uint64_t size)
{
    HANDLE writable = CreateFileA(name_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (writable == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool done = SetFilePointerEx(writable, end, nullptr, FILE_BEGIN) && SetEndOfFile(writable);
    CloseHandle(writable);
    return done;
}

#else

LogFile::LogFile(const char* name) : name_(name), file_(::open(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666))
{
}

LogFile::~LogFile()
{
    if (isOpen())
        ::close(file_); // releases the lock as well
}

void LogFile::unlock()
{
    if (isOpen())
        ::flock(file_, LOCK_UN);
}

bool LogFile::isOpen() const
{
    return file_ >= 0;
}

bool LogFile::lockForAppending()
{
    int result;
    do
        result = ::flock(file_, LOCK_EX);
    while (result != 0 && errno == EINTR);
    return isOpen() && result == 0;
}

bool LogFile::append(std::string_view bytes, std::uint64_t& written)
{
    while (isOpen() && !bytes.empty()) {
        const ssize_t wrote = ::write(file_, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        written += static_cast<std::uint64_t>(wrote);
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return isOpen();
}

std::optional<std::uint64_t> LogFile::size() const
{
    struct stat status {};
    if (!isOpen() || ::fstat(file_, &status) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

bool LogFile::truncateTo(std::uint64_t size)
{
    return isOpen() && ::ftruncate(file_, static_cast<off_t>(size)) == 0;
}

#endif

LogFile::Appended LogFile::appendWhole(Spool& answer)
{
    const bool locked = lockForAppending();
    const std::optional<std::uint64_t> before = size();
    std::uint64_t written = 0;
    Appended appended;
    appended.whole = answer.drainInto([&](std::string_view block) { return append(block, written); });
    appended.bytesKept = written;
    // Taken back only while the file ends with this run's bytes: with the lock
    // held (or no locks at all), no other run can have appended meanwhile.
    if (!appended.whole && written > 0 && before && size() == *before + written && truncateTo(*before))
        appended.bytesKept = 0;
    if (locked)
        unlock();
    return appended;
}

} // namespace pagegrab

#include "LogFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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
    // Append-only access: every write lands at the end as one piece, whatever
    // other programs write meanwhile.
    : file_(CreateFileA(name, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
{
}

LogFile::~LogFile()
{
    if (!isOpen())
        return;
    if (locked_) {
        OVERLAPPED position = lockPosition();
        UnlockFileEx(file_, 0, kLockLength, 0, &position);
    }
    CloseHandle(file_);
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

bool LogFile::append(std::string_view bytes)
{
    while (isOpen() && !bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return isOpen();
}

#else

LogFile::LogFile(const char* name) : file_(::open(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666)) {}

LogFile::~LogFile()
{
    if (isOpen())
        ::close(file_); // releases the lock as well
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

bool LogFile::append(std::string_view bytes)
{
    while (isOpen() && !bytes.empty()) {
        const ssize_t written = ::write(file_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return isOpen();
}

#endif

} // namespace pagegrab

/*
 * Creates a file that must not exist yet and fills it with the given bytes, through Win32 or POSIX
 * calls. Both variants let the system's exclusive create decide who gets the name, then write,
 * close, and delete the file if a later step failed. A failed create returns early, which keeps
 * that deletion away from a file someone else made.
 */
#include "NewFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef _WIN32
std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes)
{
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return std::make_error_code(std::errc::file_exists);
        return {static_cast<int>(error), std::system_category()};
    }
    DWORD written = 0;
    const bool whole =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    // Read before CloseHandle and DeleteFileW, which can replace the thread's last error.
    const DWORD error = whole ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    if (whole)
        return {};
    DeleteFileW(path.c_str());
    return {static_cast<int>(error == ERROR_SUCCESS ? ERROR_DISK_FULL : error), std::system_category()};
}
#else
namespace {
constexpr mode_t kPrivateFile = 0600;
}

std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kPrivateFile);
    if (fd < 0)
        return {errno, std::generic_category()};
    std::error_code error;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        // A short write, say 3 of 10 bytes, moves done to 3 and the next round sends the other 7.
        const ssize_t now = write(fd, bytes.data() + done, bytes.size() - done);
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            error = now < 0 ? std::error_code(errno, std::generic_category())
                            : std::make_error_code(std::errc::no_space_on_device);
        else
            done += static_cast<std::size_t>(now);
    }
    // A delayed write failure may surface only here; an earlier error is kept, as it came first.
    if (close(fd) != 0 && !error)
        error = {errno, std::generic_category()};
    if (error)
        unlink(path.c_str());
    return error;
}
#endif

} // namespace platform

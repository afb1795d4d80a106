#pragma once
// "log.html", the file every answer is appended to. An answer is appended whole
// once it has arrived, under an advisory lock taken only for that, so that runs
// at the same time each add their answer in one piece and none waits for another
// run's server. An append that fails is taken back.
#include "Spool.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pagegrab {

class LogFile {
public:
    // Opens the file for appending, creating it empty when missing; existing
    // content is never touched. Check isOpen() before writing.
    explicit LogFile(const char* name);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const;

    struct Appended {
        bool whole = false;
        // Of the answer, what stays in the file: all of it, or after a failed
        // write none, unless the file could not be taken back to its size before.
        std::uint64_t bytesKept = 0;
    };
    // Waits until no other run appends to the file, then appends everything in
    // `answer` and lets the next run go. Without locks on the file system the
    // answer is still appended.
    Appended appendWhole(Spool& answer);

private:
    bool lockForAppending(); // only runs that ask for the lock honour it
    void unlock();
    // Appends every byte, or reports false (disk full, I/O error, not open);
    // `written` counts the bytes that went out.
    bool append(std::string_view bytes, std::uint64_t& written);
    std::optional<std::uint64_t> size() const;
    bool truncateTo(std::uint64_t size);

    std::string name_;
#ifdef _WIN32
    void* file_; // a HANDLE, kept without <windows.h> so that <winsock2.h> can come first
    bool locked_ = false;
#else
    int file_ = -1;
#endif
};

} // namespace pagegrab

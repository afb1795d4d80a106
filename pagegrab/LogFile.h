#pragma once
// "log.html", the file every answer is appended to. Written straight through to
// the system, with no buffer of our own, so that whatever has arrived is on
// disk even when the run is killed; guarded by an advisory lock, so that runs
// appending at the same time each add their answer in one piece.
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

    // Waits until no other run appends to the file, then keeps it to this run
    // until the file is closed. Only runs that ask for the lock honour it.
    // False when the file system has no locks: appending still works.
    bool lockForAppending();

    // Appends every byte, or reports false (disk full, I/O error, not open).
    bool append(std::string_view bytes);

private:
#ifdef _WIN32
    void* file_; // a HANDLE, kept without <windows.h> so that <winsock2.h> can come first
    bool locked_ = false;
#else
    int file_ = -1;
#endif
};

} // namespace pagegrab

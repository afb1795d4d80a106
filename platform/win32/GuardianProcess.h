#pragma once
// How the desktop names itself to its guardian: Windows may give the id of a
// process that has ended to another, so the moment it started goes with the id.
#include <windows.h>

namespace platform::win32 {

struct ProcessName {
    DWORD id = 0;
    ULONGLONG started = 0;
};

inline ULONGLONG startTime(HANDLE process)
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return ULARGE_INTEGER{{created.dwLowDateTime, created.dwHighDateTime}}.QuadPart;
}

} // namespace platform::win32

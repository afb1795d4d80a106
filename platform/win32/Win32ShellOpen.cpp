#include "../Paths.h"
#include "OfficePaths.h"
#include "Win32Backends.h"

#include <windows.h>
#include <shellapi.h>

namespace platform::win32 {

bool Win32ShellOpen::open(const std::string& path)
{
    // The shell decides between starting a program and opening a document. A
    // missing file is left out beforehand: the shell could answer it with a
    // message box of its own, and the caller is to decide whether to tell.
    const std::string file = nativePath(path);
    if (GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    // Values above 32 mean success.
    constexpr INT_PTR kLastShellError = 32;
    const auto result = ShellExecuteA(nullptr, "open", file.c_str(), "", nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

void Win32ShellOpen::startOffice(OfficeProgram program)
{
    // Every version is tried, newest first; at most the installed ones start.
    for (const std::string& path : officeProgramPaths(program))
        open(path);
}

} // namespace platform::win32

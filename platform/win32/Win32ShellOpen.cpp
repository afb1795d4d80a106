#include "../Paths.h"
#include "Win32Backends.h"

#include <windows.h>
#include <shellapi.h>

namespace platform::win32 {

void Win32ShellOpen::open(const std::string& path)
{
    // The shell decides between starting a program and opening a document; a
    // missing file only makes it fail, which nobody is told about.
    ShellExecuteA(nullptr, "open", nativePath(path).c_str(), "", nullptr, SW_SHOWNORMAL);
}

void Win32ShellOpen::startOffice(OfficeProgram, const std::vector<std::string>& windowsPaths)
{
    for (const std::string& path : windowsPaths)
        open(path);
}

} // namespace platform::win32

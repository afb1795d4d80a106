#include "../Guardian.h"
#include "GuardianProcess.h"

#include <windows.h>

#include <string>

// The desktop starts the guardian beside its own executable, naming itself on the
// guardian's command line (GuardianWatch.cpp has the other side).
namespace platform {

namespace {
std::wstring ownFolder()
{
    std::wstring path(32768, L'\0'); // the longest path Windows has
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}
} // namespace

void startHostGuardian()
{
    const std::wstring folder = ownFolder();
    if (folder.empty())
        return;
    const std::string program = kGuardianProgram; // ASCII
    const std::wstring executable = folder + std::wstring(program.begin(), program.end());
    std::wstring commandLine = L"\"" + executable + L"\" " + std::to_wstring(GetCurrentProcessId()) + L" " +
                               std::to_wstring(win32::startTime(GetCurrentProcess()));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // No console of its own and no handle of the desktop's. Out of the desktop's
    // job where that is allowed, so that a job ended with the desktop (as some
    // launchers do) does not end the guardian with it.
    for (const DWORD flags : {DWORD{DETACHED_PROCESS | CREATE_BREAKAWAY_FROM_JOB}, DWORD{DETACHED_PROCESS}}) {
        if (CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                           &startup, &started)) {
            CloseHandle(started.hThread);
            CloseHandle(started.hProcess);
            return;
        }
    }
    // Without a guardian the desktop still runs; "Return to Windows" and a later
    // run give the host desktop back.
}

} // namespace platform

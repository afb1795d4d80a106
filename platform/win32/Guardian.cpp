#include "../Guardian.h"
#include "DisplayClaim.h"
#include "HiddenWindows.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <optional>
#include <string>

// The guardian is the program's own executable started again with an argument
// naming the desktop process; startHostGuardian() turns that run into the
// guardian before anything else of the program starts.
namespace platform {

namespace {

// kGuardianArgument as Windows passes it.
constexpr const wchar_t* kWideGuardianArgument = L"--host-guardian";

// A process named by its id and the moment it started: once a process has ended,
// Windows may give its id to another.
struct ProcessName {
    DWORD id = 0;
    ULONGLONG started = 0;
};

ULONGLONG startTime(HANDLE process)
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return ULARGE_INTEGER{{created.dwLowDateTime, created.dwHighDateTime}}.QuadPart;
}

// The desktop this run is to guard, when it was started as a guardian.
std::optional<ProcessName> guardedDesktop()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return std::nullopt;
    std::optional<ProcessName> desktop;
    if (count == 4 && std::wcscmp(arguments[1], kWideGuardianArgument) == 0)
        desktop = ProcessName{static_cast<DWORD>(std::wcstoul(arguments[2], nullptr, 10)),
                              std::wcstoull(arguments[3], nullptr, 10)};
    LocalFree(arguments);
    return desktop;
}

// Waits for the desktop to end in any way, then shows what it left hidden.
[[noreturn]] void watchAndGiveBack(const ProcessName& desktop)
{
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, desktop.id);
    // Not found, or found under its id another process: the desktop has ended already.
    if (process && startTime(process) == desktop.started)
        WaitForSingleObject(process, INFINITE);
    // A desktop that found another one running hid nothing, and what the other one
    // hid stays hidden while it runs.
    if (!win32::claimedByAnother())
        giveBackHostDesktop();
    ExitProcess(0);
}

std::wstring ownExecutable()
{
    std::wstring path(32768, L'\0'); // the longest path Windows has
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    return path;
}

void startGuardian()
{
    const std::wstring executable = ownExecutable();
    if (executable.empty())
        return;
    std::wstring commandLine = L"\"" + executable + L"\" " + kWideGuardianArgument + L" " +
                               std::to_wstring(GetCurrentProcessId()) + L" " +
                               std::to_wstring(startTime(GetCurrentProcess()));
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

} // namespace

void giveBackHostDesktop()
{
    // The notes in the registry name the windows; Windows' own session shows its
    // taskbar and desktop again at the next log-in, so no autostart is needed.
    win32::giveBackHidden(win32::HiddenWindow::Taskbar);
    win32::giveBackHidden(win32::HiddenWindow::DesktopIcons);
}

GuardianStart startHostGuardian(int, char**)
{
    // The arguments are read from the wide command line, as they were given.
    if (const std::optional<ProcessName> desktop = guardedDesktop())
        watchAndGiveBack(*desktop);
    startGuardian();
    return {};
}

} // namespace platform

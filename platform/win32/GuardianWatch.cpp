#include "../Guardian.h"
#include "DisplayClaim.h"
#include "GuardianProcess.h"
#include "HiddenWindows.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <optional>

// The guardian's run: its command line names the desktop process it guards.
namespace platform {

namespace {
constexpr int kNotStartedByTheDesktop = 2;

// The desktop this run is to guard, named on its wide command line as it was given.
std::optional<win32::ProcessName> guardedDesktop()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return std::nullopt;
    std::optional<win32::ProcessName> desktop;
    if (count == 3)
        desktop = win32::ProcessName{static_cast<DWORD>(std::wcstoul(arguments[1], nullptr, 10)),
                                     std::wcstoull(arguments[2], nullptr, 10)};
    LocalFree(arguments);
    return desktop;
}
} // namespace

void giveBackHostDesktop()
{
    // The notes in the registry name the windows; Windows' own session shows its
    // taskbar and desktop again at the next log-in, so no autostart is needed.
    win32::giveBackHidden(win32::HiddenWindow::Taskbar);
    win32::giveBackHidden(win32::HiddenWindow::DesktopIcons);
}

int guardHostDesktop(int, char**)
{
    const std::optional<win32::ProcessName> desktop = guardedDesktop();
    if (!desktop)
        return kNotStartedByTheDesktop;
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, desktop->id);
    // Not found, or found under its id another process: the desktop has ended already.
    if (process && win32::startTime(process) == desktop->started)
        WaitForSingleObject(process, INFINITE);
    // A desktop that found another one running hid nothing, and what the other one
    // hid stays hidden while it runs.
    if (!win32::claimedByAnother())
        giveBackHostDesktop();
    return 0;
}

} // namespace platform

#include "Win32Backends.h"

#include <windows.h>

namespace platform::win32 {

namespace {
constexpr const char* kShutdownPrivilege = "SeShutdownPrivilege";

std::string errorText(DWORD code)
{
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        text, sizeof text, nullptr);
    std::string said(text, length);
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == ' '))
        said.pop_back();
    return said.empty() ? "Windows error " + std::to_string(code) : said;
}

// Switches the shutdown privilege on for this process; why not, when it cannot.
std::optional<std::string> takeShutdownPrivilege()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return errorText(GetLastError());
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    const bool adjusted = LookupPrivilegeValueA(nullptr, kShutdownPrivilege, &privileges.Privileges[0].Luid) &&
                          AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    // Also set after a success: ERROR_NOT_ALL_ASSIGNED when the user lacks the privilege.
    const DWORD error = GetLastError();
    CloseHandle(token);
    if (!adjusted || error != ERROR_SUCCESS)
        return errorText(error);
    return std::nullopt;
}

bool exitWindows(unsigned flags, unsigned long reason)
{
    return ExitWindowsEx(flags, reason) != FALSE;
}
} // namespace

Win32Power::Win32Power() : exitCall_(&exitWindows) {}

void Win32Power::request(PowerAction action, Answer answer)
{
    if (auto refused = takeShutdownPrivilege())
        return answer(refused);
    const unsigned flags = action == PowerAction::PowerOff ? EWX_POWEROFF : EWX_REBOOT;
    constexpr unsigned long kReason = SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED;
    if (!exitCall_(flags, kReason))
        return answer(errorText(GetLastError()));
    answer(std::nullopt);
}

} // namespace platform::win32

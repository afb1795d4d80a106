// Looks at the windows of a Windows desktop for a test running outside it, through
// the Windows API as another program of the same session sees them:
//   window_probe list
//     "taskbar shown|hidden|missing", then one line per shown top-level window
//     of brambleden.exe: "window <left> <top> <width> <height> <alpha> <title>"
//     (alpha 255 for a window that is not layered);
//   window_probe fade <title> <milliseconds>
//     prints "ready", waits until a window with that title shows, then follows its
//     opacity until it is whole or the time is up: "alphas <a> <b> ...", each
//     value once, in the order seen.
// Exit code 0, or 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kOpaque = 255;
const wchar_t* const kDesktopProgram = L"brambleden.exe";

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring titleOf(HWND window)
{
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return title;
}

bool ofTheDesktop(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(process, 0, path, &length) != 0;
    CloseHandle(process);
    const wchar_t* name = std::wcsrchr(path, L'\\');
    return named && _wcsicmp(name ? name + 1 : path, kDesktopProgram) == 0;
}

int alphaOf(HWND window)
{
    BYTE alpha = kOpaque;
    DWORD flags = 0;
    if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) ||
        !GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA))
        return kOpaque;
    return alpha;
}

std::vector<HWND> shownTopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

int list()
{
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    std::printf("taskbar %s\n", !taskbar ? "missing" : IsWindowVisible(taskbar) ? "shown" : "hidden");
    for (HWND window : shownTopLevelWindows()) {
        if (!ofTheDesktop(window))
            continue;
        RECT r{};
        GetWindowRect(window, &r);
        std::printf("window %ld %ld %ld %ld %d %s\n", r.left, r.top, r.right - r.left, r.bottom - r.top,
                    alphaOf(window), utf8(titleOf(window)).c_str());
    }
    return 0;
}

HWND shownWindowTitled(const std::wstring& title)
{
    for (HWND window : shownTopLevelWindows())
        if (titleOf(window) == title && ofTheDesktop(window))
            return window;
    return nullptr;
}

int followFade(const std::wstring& title, DWORD limit)
{
    std::printf("ready\n");
    std::fflush(stdout);
    const ULONGLONG end = GetTickCount64() + limit;
    HWND window = nullptr;
    while (!(window = shownWindowTitled(title)) && GetTickCount64() < end)
        Sleep(1);
    std::vector<int> alphas;
    while (window && GetTickCount64() < end) {
        const int alpha = alphaOf(window);
        if (alphas.empty() || alphas.back() != alpha)
            alphas.push_back(alpha);
        if (alpha == kOpaque)
            break;
        Sleep(0);
    }
    std::printf("alphas");
    for (int alpha : alphas)
        std::printf(" %d", alpha);
    std::printf("\n");
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc == 2 && std::wcscmp(argv[1], L"list") == 0)
        return list();
    if (argc == 4 && std::wcscmp(argv[1], L"fade") == 0)
        return followFade(argv[2], static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)));
    std::fprintf(stderr, "usage: window_probe list | fade <title> <milliseconds>\n");
    return 2;
}

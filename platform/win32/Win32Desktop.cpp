#include "../Paths.h"
#include "HiddenWindows.h"
#include "Win32Backends.h"

#include <windows.h>

namespace platform::win32 {

void Win32Desktop::setTaskbarVisible(bool visible)
{
    if (visible)
        giveBackHidden(HiddenWindow::Taskbar);
    else
        hideAndRemember(HiddenWindow::Taskbar, FindWindowA("Shell_TrayWnd", nullptr));
}

void Win32Desktop::setDesktopIconsVisible(bool visible)
{
    if (visible) {
        giveBackHidden(HiddenWindow::DesktopIcons);
        return;
    }
    // The desktop icons are drawn by the first child of the "ProgMan" window.
    HWND programManager = FindWindowA("ProgMan", nullptr);
    hideAndRemember(HiddenWindow::DesktopIcons, programManager ? GetWindow(programManager, GW_CHILD) : nullptr);
}

bool Win32Desktop::setWallpaper(const std::string& picturePath, WallpaperScope scope)
{
    // With no path Windows applies again the wallpaper stored in the user profile.
    std::string path = nativePath(picturePath);
    if (!path.empty()) {
        // Some Windows versions take a missing picture and show a plain colour.
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            return false;
        // Windows keeps the path and loads it again later, in the shell's own
        // process, where our working directory means nothing.
        char full[MAX_PATH];
        const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
        if (length == 0 || length >= MAX_PATH)
            return false;
        path.assign(full, length);
    }
    UINT flags = 0;
    if (scope == WallpaperScope::Persistent)
        flags = path.empty() ? SPIF_SENDCHANGE : SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;
    return SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, path.empty() ? nullptr : path.data(), flags) != 0;
}

void Win32Desktop::setScreenSaverActive(bool active)
{
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, active ? TRUE : FALSE, nullptr, SPIF_SENDCHANGE);
}

} // namespace platform::win32

// Stands in for the desktop, which is a Qt program and cannot be built here: it
// starts the guardian first thing, as the desktop's main does, hides the host's
// taskbar and desktop icons through the win32 backend, then
//   desktop_stand_in wait     waits to be ended from outside;
//   desktop_stand_in end      ends at once, giving nothing back itself.
// Exit code 0 once the taskbar was hidden, 1 when it could not be.
#include "platform/Guardian.h"
#include "platform/win32/Win32Backends.h"

#include <windows.h>

#include <cstring>

int main(int argc, char* argv[])
{
    platform::startHostGuardian();
    if (argc != 2)
        return 100;
    platform::win32::Win32Desktop desktop;
    desktop.setTaskbarVisible(false);
    desktop.setDesktopIconsVisible(false);
    const bool hidden = !IsWindowVisible(FindWindowA("Shell_TrayWnd", nullptr));
    if (std::strcmp(argv[1], "wait") == 0)
        Sleep(INFINITE);
    return hidden ? 0 : 1;
}

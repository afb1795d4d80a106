#include "Win32Backends.h"

#include <windows.h>

#include <algorithm>

namespace platform::win32 {

namespace {

using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

// Layered windows came with the NT line's version 5; the call is looked up at
// run time, as older systems' user32.dll lack it.
SetLayeredWindowAttributesFn layeredWindowCall()
{
    // The ANSI version record: its size tells GetVersionExA which one is passed.
    static_assert(sizeof(OSVERSIONINFOA) == 148);
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version) || version.dwPlatformId != VER_PLATFORM_WIN32_NT || version.dwMajorVersion < 5)
        return nullptr;
    HMODULE user32 = GetModuleHandleA("user32.dll");
    FARPROC call = user32 ? GetProcAddress(user32, "SetLayeredWindowAttributes") : nullptr;
    // Through the generic function-pointer type, which every function pointer converts to.
    return reinterpret_cast<SetLayeredWindowAttributesFn>(reinterpret_cast<void (*)()>(call));
}

} // namespace

bool Win32WindowEffects::layeredWindowsAvailable()
{
    return layeredWindowCall() != nullptr;
}

void Win32WindowEffects::setOpacity(WindowHandle window, int alpha)
{
    const SetLayeredWindowAttributesFn setLayeredAttributes = layeredWindowCall();
    if (!setLayeredAttributes)
        return;
    HWND hwnd = reinterpret_cast<HWND>(window);
    SetWindowLongA(hwnd, GWL_EXSTYLE, GetWindowLongA(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    setLayeredAttributes(hwnd, 0, static_cast<BYTE>(std::clamp(alpha, 0, 255)), LWA_ALPHA);
}

void Win32WindowEffects::pause(int milliseconds)
{
    Sleep(static_cast<DWORD>(std::max(milliseconds, 0)));
}

} // namespace platform::win32

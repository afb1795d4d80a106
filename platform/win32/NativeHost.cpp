/*
 * Builds the Windows host by filling a Host with the Win32 backends, which the returned Host then
 * owns.
 */
#include "../Host.h"
#include "Win32Backends.h"

namespace platform {

Host makeNativeHost()
{
    Host h;
    h.desktop = std::make_unique<win32::Win32Desktop>();
    h.shell = std::make_unique<win32::Win32ShellOpen>();
    h.registry = std::make_unique<win32::Win32Registry>();
    h.effects = std::make_unique<win32::Win32WindowEffects>();
    h.power = std::make_unique<win32::Win32Power>();
    // Creates its message window here, so the calling thread must be the one that runs the message
    // loop.
    h.keys = std::make_unique<win32::Win32GlobalKeys>();
    h.otherWindows = std::make_unique<win32::Win32OtherWindows>();
    h.entries = std::make_unique<win32::Win32DesktopEntries>();
    h.defaultSession = std::make_unique<win32::Win32DefaultSession>();
    return h;
}

} // namespace platform

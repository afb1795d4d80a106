#pragma once
// The host layer: one backend per concern, chosen once at start. The desktop's
// session owns the one in use: the native one in the program, a recording one in
// the tests (RecordingHost.h).
#include "DefaultSession.h"
#include "DesktopEntries.h"
#include "GlobalKeys.h"
#include "HostDesktop.h"
#include "OtherWindows.h"
#include "Power.h"
#include "Registry.h"
#include "ShellOpen.h"
#include "WindowEffects.h"

#include <memory>

namespace platform {

struct Host {
    std::unique_ptr<HostDesktop> desktop;
    std::unique_ptr<ShellOpen> shell;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<WindowEffects> effects;
    std::unique_ptr<Power> power;
    std::unique_ptr<GlobalKeys> keys;
    std::unique_ptr<OtherWindows> otherWindows;
    std::unique_ptr<DesktopEntries> entries;
    std::unique_ptr<DefaultSession> defaultSession;
};

// The backends of the system this was built for (x11 on Linux, win32 on Windows).
Host makeNativeHost();

} // namespace platform

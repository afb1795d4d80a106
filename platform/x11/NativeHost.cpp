#include "../Host.h"
#include "X11Backends.h"
#include "X11OtherWindows.h"
#include "AccountsDefaultSession.h"
#include "../gio/GioDesktopEntries.h"

namespace platform {

Host makeNativeHost()
{
    Host h;
    h.desktop = std::make_unique<x11::X11Desktop>();
    h.shell = std::make_unique<x11::X11ShellOpen>();
    h.registry = std::make_unique<file::FileRegistry>();
    h.effects = std::make_unique<x11::X11WindowEffects>();
    h.power = std::make_unique<x11::SystemctlPower>();
    h.keys = std::make_unique<x11::X11GlobalKeys>();
    h.otherWindows = std::make_unique<x11::X11OtherWindows>();
    h.entries = std::make_unique<gio::GioDesktopEntries>();
    h.defaultSession = std::make_unique<x11::AccountsDefaultSession>();
    return h;
}

} // namespace platform

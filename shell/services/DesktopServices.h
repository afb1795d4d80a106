#pragma once
// The services a desktop owes the programs of its session, on the session bus:
// the notification server and the tray in the top panel. Each stays off the bus
// where another desktop's runs already. Built on systems with a session bus
// (Linux); elsewhere there are none.
#include <memory>

class TopPanel;
namespace platform {
class WindowEffects;
}

class DesktopServices {
public:
    virtual ~DesktopServices() = default;
};

// Starts them, the tray left of the top panel's clock and the notifications under
// the panel, their popups shown through the host's `effects`. Null where the
// system has none or no session bus answers.
std::unique_ptr<DesktopServices> startDesktopServices(TopPanel& panel, platform::WindowEffects& effects);

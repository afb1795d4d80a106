// Systems without a session bus: no services.
#include "DesktopServices.h"

std::unique_ptr<DesktopServices> startDesktopServices(TopPanel&, platform::WindowEffects&)
{
    return nullptr;
}

// Systems without a session bus: no services.
#include "DesktopServices.h"

std::unique_ptr<DesktopServices> startDesktopServices(TopPanel&)
{
    return nullptr;
}

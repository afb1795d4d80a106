#pragma once
// The desktop entries through GIO: GDesktopAppInfo reads them (the user's
// language, OnlyShowIn/NotShowIn, TryExec), GAppInfoMonitor tells of changes and
// g_app_info_launch starts them.
#include "../DesktopEntries.h"

#include <memory>

namespace platform::gio {

class GioDesktopEntries : public DesktopEntries {
public:
    GioDesktopEntries();
    ~GioDesktopEntries() override;

    std::vector<InstalledApplication> applications() override;
    void watch(Changed changed) override;
    bool launch(const std::string& id) override;
    std::vector<std::string> startAutostart() override;

private:
    struct Monitor;
    std::unique_ptr<Monitor> monitor_;
};

} // namespace platform::gio

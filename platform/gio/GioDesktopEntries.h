#pragma once
// The desktop entries through GIO: GDesktopAppInfo reads them (the user's
// language, OnlyShowIn/NotShowIn, TryExec), GAppInfoMonitor tells of changes and
// g_app_info_launch starts them.
#include "../DesktopEntries.h"

#include <memory>
#include <optional>
#include <string>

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

// What applications() takes of an entry whose file holds `text` (an entry of
// another desktop, or hidden: nothing), and whether startAutostart() starts an
// autostart entry of that text; GIO reads the text as it reads the files.
std::optional<InstalledApplication> applicationInEntry(const std::string& text);
bool autostartsInEntry(const std::string& text);

} // namespace platform::gio

#pragma once
// The host's desktop entries: the applications installed for its menus, the
// programs its log-in session starts, and starting either.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The name the entries' OnlyShowIn and NotShowIn lists know this desktop by.
inline constexpr const char* kDesktopName = "Brambleden";

struct InstalledApplication {
    std::string id;              // the entry's desktop file id: "org.example.Editor.desktop"
    std::string name;            // in the user's language where the entry has it (UTF-8)
    std::string icon = {};       // an icon theme's name, or an absolute file; empty: none
    std::string categories = {}; // as written: "Development;IDE;"
    std::string command = {};    // the program the entry starts, as its Exec names it

    bool operator==(const InstalledApplication&) const = default;
};

class DesktopEntries {
public:
    using Changed = std::function<void()>;

    virtual ~DesktopEntries() = default;
    // The applications this desktop's menus show: none the entry hides (NoDisplay,
    // Hidden), keeps for other desktops (OnlyShowIn, NotShowIn) or whose program is
    // missing (TryExec).
    virtual std::vector<InstalledApplication> applications() = 0;
    // `changed` is called, on the calling thread's event loop, whenever an
    // application is installed, changed or removed; applications() then lists anew.
    virtual void watch(Changed changed) = 0;
    // Starts the application with the entry's own command. False when it could not.
    virtual bool launch(const std::string& id) = 0;
    // Starts the log-in session's programs (the XDG autostart entries for this
    // desktop), once; answers the file names of those started.
    virtual std::vector<std::string> startAutostart() = 0;
};

} // namespace platform

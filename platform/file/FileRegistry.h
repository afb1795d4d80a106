#pragma once
// The registry kept in a settings file, for hosts without one of their own.
#include "../Registry.h"

#include <optional>

namespace platform::file {

// Registry keys and values in one file under the user's XDG config folder. Key
// paths and value names are case-insensitive, as on Windows; a key exists once it
// has been created, and creating a key creates its parents. The machine-wide "Run"
// value "Brambleden" is mirrored as an XDG autostart entry for this program.
class FileRegistry : public Registry {
public:
    std::unique_ptr<RegistryKey> openKey(RegistryRoot root, const std::string& path, bool create) override;
    // Not part of the registry interface: the desktop backend reads back the
    // stored wallpaper with it.
    std::optional<std::string> readString(RegistryRoot root, const std::string& path, const std::string& name);

    static std::string storeFile();     // $XDG_CONFIG_HOME/brambleden/registry.ini
    static std::string autostartFile(); // $XDG_CONFIG_HOME/autostart/brambleden.desktop
};

} // namespace platform::file

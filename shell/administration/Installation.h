#pragma once
// Installing the desktop to start instead of the host's at every log-on, and
// taking that back, through the host's registry, desktop and shell (the session's
// host, handed to each).
#include <QString>

class PlaceMap;
namespace platform {
struct Host;
}

namespace installation {

// What Install and Uninstall write, as the host knows it.
inline const char* const kStartupName = "Brambleden";
inline const char* const kStartupCommand = "C:\\Program Files\\Brambleden\\Brambleden.exe";
inline const char* const kRunOnceCommand = "C:\\ProgramFiles\\Brambleden\\Brambleden.exe";
inline const char* const kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline const char* const kRunOnceKey = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
inline const char* const kDesktopKey = "\\Control Panel\\desktop";
inline const char* const kPoliciesKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\";
inline const char* const kExplorerSubkey = "Explorer\\";

// The picture Install makes the host's stored wallpaper: this program folder's own
// welcome picture, as the host names it.
QString welcomeWallpaper(const PlaceMap& places);

// Registers the program to start at log-on: once (RunOnce), or every time (Run).
void runOnStartup(platform::Host& host, const char* name, const char* command, bool onlyOnce);
// The host's desktop icons off by policy, or back on.
void hideDesktopIcons(platform::Host& host, bool hide);

// In this order: merge the keys file, run at every log-on, the stored wallpaper and
// screen saver, desktop icons off, the "installed" marker. A failed write ends it.
void install(platform::Host& host, const PlaceMap& places);
// Runs once more at the next log-on, no longer at every log-on, desktop icons back.
// The marker stays: "Return to Windows" stays gone until it is removed by hand.
void uninstall(platform::Host& host);

// The log-in session's name at the log-in screen (share/xsessions/brambleden.desktop).
inline const char* const kSessionName = "brambleden";

// In a log-in session: the desktop becomes the user's default session at log-in,
// and nothing else changes (no autostart entry, no marker, the host's settings as
// they are). False when the host could record nothing.
bool installAsSession(platform::Host& host);
// The log-in screen's own default back, when this desktop is still the user's.
void uninstallAsSession(platform::Host& host);

} // namespace installation

#pragma once
// The host's own desktop: its taskbar, its desktop-icon window, its wallpaper and
// its screen saver. Brambleden hides the first two while it runs.
#include <string>

namespace platform {

enum class WallpaperScope {
    Session,    // for this login only, not told to other programs
    Persistent, // stored in the user's settings and announced to other programs
};

class HostDesktop {
public:
    virtual ~HostDesktop() = default;

    // Hides or shows back the host's taskbar (panels, docks). Showing only maps back
    // what an earlier hide took away.
    virtual void setTaskbarVisible(bool visible) = 0;

    // Hides or shows back the window that draws the host's desktop icons.
    virtual void setDesktopIconsVisible(bool visible) = 0;

    // Hides the desktop icons, then the taskbar: what the start does, which a
    // backend may do in one go.
    virtual void hideDesktopIconsAndTaskbar()
    {
        setDesktopIconsVisible(false);
        setTaskbarVisible(false);
    }

    // Sets the host wallpaper to the picture, stretched to the screen. An empty path
    // re-applies the wallpaper stored in the user's settings. False when the picture
    // cannot be read or the host refuses.
    virtual bool setWallpaper(const std::string& picturePath, WallpaperScope scope) = 0;

    virtual void setScreenSaverActive(bool active) = 0;
};

} // namespace platform

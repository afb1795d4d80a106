#include "HostTakeover.h"

#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"

void HostTakeover::start()
{
    platform::HostDesktop& host = *session_.host().desktop;
    if (host_ == HostSession::OverHost) {
        host.setDesktopIconsVisible(false);
        host.setTaskbarVisible(false);
    }
    Wallpapers& wallpapers = session_.wallpapers();
    wallpapers.read();
    host.setWallpaper(hostPath(wallpapers.picture(Wallpapers::kStartDesktop)).toStdString(),
                      platform::WallpaperScope::Session);
}

void HostTakeover::end()
{
    if (host_ == HostSession::LogIn)
        return;
    platform::HostDesktop& host = *session_.host().desktop;
    host.setTaskbarVisible(true);
    host.setDesktopIconsVisible(true);
}

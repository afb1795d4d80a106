#include "HostTakeover.h"

#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"

void HostTakeover::beginHiding()
{
    if (host_ != HostSession::OverHost)
        return;
    platform::HostDesktop& host = *session_.host().desktop;
    hiding_ = std::async(std::launch::async, [&host] { host.hideDesktopIconsAndTaskbar(); });
}

void HostTakeover::finishHiding()
{
    if (hiding_.valid())
        hiding_.get();
}

void HostTakeover::readWallpaperList()
{
    session_.wallpapers().read();
}

void HostTakeover::setHostWallpaper()
{
    // Without a list it is the desktop's own Desktop 2, as the icons show.
    const Wallpapers& wallpapers = session_.wallpapers();
    session_.host().desktop->setWallpaper(hostPath(wallpapers.picture(Wallpapers::kStartDesktop)).toStdString(),
                                          platform::WallpaperScope::Session);
}

void HostTakeover::end()
{
    if (host_ == HostSession::LogIn)
        return;
    finishHiding();
    platform::HostDesktop& host = *session_.host().desktop;
    host.setTaskbarVisible(true);
    host.setDesktopIconsVisible(true);
}

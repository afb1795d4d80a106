/*
 * Hides the host's icons and taskbar on a worker thread and shows them again at the end. Both
 * finishHiding() and end() join that work first, so a late hide cannot undo the restore. Under
 * LogIn the piece stays empty and the wait returns at once.
 */
#include "HostTakeover.h"

#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"

#include <utility>

void HostTakeover::beginHiding()
{
    if (host_ != HostSession::OverHost)
        return;
    platform::HostDesktop& host = *session_.host().desktop;
    hidingPiece_ = hiding_.run([&host] { host.hideDesktopIconsAndTaskbar(); }, [] {},
                               [this](std::exception_ptr error) { hidingFailed_ = std::move(error); });
}

void HostTakeover::finishHiding()
{
    // The wait also delivers a failure that is due, which fills hidingFailed_ before the check
    // below.
    hidingPiece_.wait();
    hidingPiece_ = {};
    // The exchange clears the error, so a later call from end() does not raise it again.
    if (hidingFailed_)
        std::rethrow_exception(std::exchange(hidingFailed_, nullptr));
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

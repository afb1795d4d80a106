#pragma once
// The screen taken over from the host's desktop while this one runs, and given
// back: the host's desktop icons and taskbar are hidden and its wallpaper becomes
// Desktop 2's picture at start; at the end the taskbar and the icons show again.
// As the log-in session itself there is no host desktop beneath: only the
// wallpaper is set.
//
// The hiding is the host's window-system work (on X, a walk over every window of
// the screen on a connection of its own): it runs off the interface thread while
// the start windows are made and shown, and is waited for before any of them is
// painted.
#include "HostSession.h"
#include "base/core/OffThreadWork.h"

#include <exception>

class DesktopSession;

class HostTakeover {
public:
    HostTakeover(DesktopSession& session, HostSession host) : session_(session), host_(host) {}

    // Starts hiding the host's desktop icons and taskbar, icons first.
    void beginHiding();
    // Waits until they are hidden; rethrows what failed on the way.
    void finishHiding();
    // Reads the wallpaper list, which names the pictures; raises EError when it
    // cannot be read.
    void readWallpaperList();
    // The host's wallpaper becomes Desktop 2's picture: the list's, or without a
    // list the desktop's own, which the icons then show too.
    void setHostWallpaper();
    void end();

private:
    DesktopSession& session_;
    HostSession host_;
    OffThreadWork::Piece hidingPiece_;
    std::exception_ptr hidingFailed_;
    // An end while the host is being hidden waits for the work, which uses the session's host.
    OffThreadWork hiding_;
};

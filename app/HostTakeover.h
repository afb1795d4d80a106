#pragma once
// The screen taken over from the host's desktop while this one runs, and given
// back: the host's desktop icons and taskbar are hidden and its wallpaper becomes
// Desktop 2's picture at start; at the end the taskbar and the icons show again.
// As the log-in session itself there is no host desktop beneath: only the
// wallpaper is set.
class DesktopSession;

enum class HostSession {
    OverHost, // started over the host's own desktop, which it hides and gives back
    LogIn,    // the log-in session itself: nothing to hide or give back
};

class HostTakeover {
public:
    HostTakeover(DesktopSession& session, HostSession host) : session_(session), host_(host) {}

    // Also reads the wallpaper list, which names the picture; raises EError when the
    // list cannot be read, with the host's windows already hidden.
    void start();
    void end();

private:
    DesktopSession& session_;
    HostSession host_;
};

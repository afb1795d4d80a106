#pragma once
// The screen taken over from the host's desktop while this one runs, and given
// back: the host's desktop icons and taskbar are hidden and its wallpaper becomes
// Desktop 2's picture at start; at the end the taskbar and the icons show again.
class DesktopSession;

class HostTakeover {
public:
    explicit HostTakeover(DesktopSession& session) : session_(session) {}

    // Also reads the wallpaper list, which names the picture; raises EError when the
    // list cannot be read, with the host's windows already hidden.
    void start();
    void end();

private:
    DesktopSession& session_;
};

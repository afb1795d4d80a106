#pragma once
// What the desktop stands on: another desktop it takes the screen over from, or
// nothing, as the log-in session itself.

enum class HostSession {
    OverHost, // started over the host's own desktop, which it hides and gives back
    LogIn,    // the log-in session itself: nothing to hide or give back
};

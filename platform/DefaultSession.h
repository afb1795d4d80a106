#pragma once
// The session the host's log-in screen starts for this user when the user picks
// none: what "start instead of the desktop at log-on" means on a host with a
// log-in screen of sessions.
#include <string>

namespace platform {

class DefaultSession {
public:
    virtual ~DefaultSession() = default;
    // Makes `session` (an xsessions entry's name: "brambleden") the user's default.
    // False when nothing could be recorded.
    virtual bool choose(const std::string& session) = 0;
    // Gives the choice back to the log-in screen, when `session` is the one
    // recorded; another session the user picked since stays.
    virtual void forget(const std::string& session) = 0;
};

} // namespace platform

#pragma once
// What the desktop program is asked on its command line and in its environment,
// read once at start, before any window or connection to a display exists.
// Options of Qt's own (-platform, -display, -style, also with two dashes) are
// left to Qt; any other option with two dashes is an error.
#include "HostSession.h"
#include "base/session/DownloadLimits.h"

#include <iosfwd>
#include <string>

enum class CommandLineRequest {
    RunDesktop,
    GiveBack, // show again what a desktop of this user left hidden, and end
    Help,
    Version,
    UnknownOption,
};

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::RunDesktop;
    std::string unknownOption = {}; // the first one, as typed
    bool services = false;          // --services: the notifications and the tray outside a log-in session
    // --download-limits=CONNECT_MS,STALL_MS: the browser's downloads give up sooner
    // (for tests of the whole program; not offered in the help).
    DownloadLimits downloadLimits = {};
};

// The first of the options with two dashes decides; --services and
// --download-limits only add to the desktop's run.
CommandLine readCommandLine(int argc, const char* const argv[]);

// Answers a request that needs no desktop and no display (Help, Version,
// UnknownOption): the help and the version on `out`, an error on `err`. Gives the
// program's exit status.
int answerCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err);

// The environment variable the log-in session's start script sets to "1".
inline constexpr const char* kSessionVariable = "BRAMBLEDEN_SESSION";

// From that variable's value (null when it is not set).
HostSession hostSessionOf(const char* sessionVariable);

// Whether the desktop offers the session's services (the notification server and
// the tray): as the log-in session, or when asked for. Over another desktop they
// would stand in its way.
bool offersServices(const CommandLine& line, HostSession session);

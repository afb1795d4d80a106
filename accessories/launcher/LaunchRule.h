#pragma once
// What "OK" in the launcher starts for the text in its path field: a path goes to
// the host shell's "open", a command's name to the program it names on PATH, an
// installed application's name to that application. The text is taken exactly as
// typed: no trimming, no splitting into program and arguments, no command shell in
// between. How a program is started (through Wine, for a Windows program on Linux)
// is the shell's business.
#include "platform/DesktopEntries.h"

#include <QString>

#include <vector>

// What the host offers for starting things.
struct LaunchHost {
    bool windowsShell = false; // the Windows shell reports its own failures
    bool wine = false;         // Wine is installed and starts Windows programs
};

// The host this runs on.
LaunchHost currentLaunchHost();

// What to start: a path for the shell, or else an installed application.
struct LaunchChoice {
    QString path = {};
    std::string application = {}; // its desktop file id
    bool operator==(const LaunchChoice&) const = default;
};

// Outside Windows, in this order: an existing path as typed; a name without "/"
// of a program on PATH; the name or desktop file id (".desktop" left out or not)
// of one of `applications`, letter case aside. Raises EError for a text nothing
// could be started for, so the user gets a message instead of silence: an empty
// text, or none of these. A Windows drive path of a program
// ("C:\Windows\notepad.exe") passes unchecked when Wine is installed, since Wine
// resolves drive letters itself; on Windows the shell gets every text.
LaunchChoice chooseLaunch(const QString& typed, const LaunchHost& host,
                          const std::vector<platform::InstalledApplication>& applications);

// Raises EError when the host shell started nothing for a text that passed the
// check: a document or folder on a host without an opener, a program that would
// not start.
void checkStarted(bool started, const QString& typed);

#pragma once
// What "OK" in the launcher checks before it hands the text in its path field to the
// host shell's "open". The text is taken exactly as typed: no trimming, no
// splitting into program and arguments, no command shell in between. How a program
// is started (through Wine, for a Windows program on Linux) is the shell's business.
#include <QString>

// What the host offers for starting things.
struct LaunchHost {
    bool windowsShell = false; // the Windows shell reports its own failures
    bool wine = false;         // Wine is installed and starts Windows programs
};

// The host this runs on.
LaunchHost currentLaunchHost();

// Raises EError for a text the shell could open nothing for, so the user gets a
// message instead of silence: outside Windows, an empty text or a path that does
// not exist. A Windows drive path of a program ("C:\Windows\notepad.exe") passes
// unchecked when Wine is installed, since Wine resolves drive letters itself.
void checkLaunchText(const QString& typed, const LaunchHost& host);

// Raises EError when the host shell started nothing for a text that passed the
// check: a document or folder on a host without an opener, a program that would
// not start.
void checkStarted(bool started, const QString& typed);

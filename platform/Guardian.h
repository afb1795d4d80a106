#pragma once
// The host's desktop is given back whenever the desktop program ends: through
// "Return to Windows", a signal, a crash, or killed outright. A small guardian
// process of its own outlives the program, notices its end, and shows again what
// the program hid. Should the guardian die with it, what was hidden stays written
// down, and "brambleden --give-back" shows it again.

namespace platform {

inline constexpr const char* kGiveBackArgument = "--give-back";

// The guardian is a program of its own, small and without Qt, found beside the
// desktop's executable (the build's program folder, the Windows program folder) or
// where the package installs it; never looked for on PATH, where any program could
// stand in for it.
#ifdef _WIN32
inline constexpr const char* kGuardianProgram = "brambleden-guardian.exe";
#else
inline constexpr const char* kGuardianProgram = "brambleden-guardian";
#endif

// The desktop's side: starts the guardian, watching this process; returns once it
// runs, or could not be started. Without a guardian the desktop still runs; what it
// hides is written down all the same, for "brambleden --give-back".
void startHostGuardian();

// The guardian's side, its whole run: waits for the desktop that started it to end,
// gives back what it left hidden, and returns the guardian's exit status.
int guardHostDesktop(int argc, char** argv);

// What "brambleden --give-back" does: shows again whatever a desktop of this user
// hid and wrote down (on X, at every server written down and at $DISPLAY's), and
// clears those notes. Nothing happens when nothing is written down.
void giveBackHostDesktop();

} // namespace platform

#pragma once
// The host's desktop is given back whenever the desktop program ends: through
// "Return to Windows", a signal, a crash, or killed outright. A small guardian
// process of its own outlives the program, notices its end, and shows again what
// the program hid. Should the guardian die with it, what was hidden stays written
// down, and "brambleden --give-back" shows it again.
namespace platform {

inline constexpr const char* kGiveBackArgument = "--give-back";

// Call first thing in main, before any thread or connection exists.
void startHostGuardian();

// What "brambleden --give-back" does: shows again whatever a desktop of this user
// hid and wrote down (on X, at every server written down and at $DISPLAY's), and
// clears those notes. Nothing happens when nothing is written down.
void giveBackHostDesktop();

} // namespace platform

#pragma once
// The host's desktop is given back whenever the desktop program ends: through
// "Return to Windows", a signal, a crash, or killed outright. A small guardian
// process of its own outlives the program, notices its end, and shows again what
// the program hid.
namespace platform {

// Call first thing in main, before any thread or connection exists.
void startHostGuardian();

} // namespace platform

#pragma once
// The host windows a desktop hid (the taskbar, the desktop icons' window), noted in
// the user's registry rather than in the process: whoever gives the host desktop
// back (this run, a later one, or the guardian after a crash) shows exactly those.
#include <windows.h>

namespace platform::win32 {

enum class HiddenWindow { Taskbar, DesktopIcons };

// Where the notes are kept, one DWORD value per window holding its handle.
inline constexpr const char* kHiddenWindowsKey = "Software\\Brambleden\\Hidden windows";
const char* hiddenWindowValue(HiddenWindow which);

// Hides the window if it is shown, noting it first, so that a desktop ending at
// any moment after the hide leaves a note behind. A window whose note cannot be
// written is left shown: nobody could give it back.
void hideAndRemember(HiddenWindow which, HWND window);

// Shows the noted window again, if it still exists, and removes the note.
void giveBackHidden(HiddenWindow which);

} // namespace platform::win32

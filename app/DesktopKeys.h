#pragma once
// The desktop's global keys, grabbed from the host as it starts and held for the
// whole run, in the log-in session as over another desktop. Each does what the
// pointer does for the same thing: Alt+F1 opens the Applications menu with the
// keyboard in it, Alt+F2 chooses the launcher ("Windows") from its menu, Super+D
// is the bottom panel's minimize-all picture, and Ctrl+Alt+Delete chooses
// "Close session". A key another program holds stays with it.
class Desktop;

void grabDesktopKeys(Desktop& desktop);

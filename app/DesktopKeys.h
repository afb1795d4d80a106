#pragma once
// The desktop's global keys, grabbed from the host as it starts and held for the
// whole run, in the log-in session as over another desktop. Each does what the
// pointer does for the same thing: Alt+F1 opens the Applications menu with the
// keyboard in it, Alt+F2 chooses the launcher ("Windows") from its menu, Super+D
// is the bottom panel's minimize-all picture, Ctrl+Alt+Delete chooses
// "Close session", and Ctrl+Alt+Tab takes the keys round the panels and back to
// the window that had them (PanelFocus.h). A key another program holds stays
// with it.
class Desktop;

void grabDesktopKeys(Desktop& desktop);

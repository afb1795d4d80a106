#pragma once
// What a desktop hid on an X server, written down as well in the user's config
// folder, one file per server, with an XDG autostart entry that runs
// "brambleden --give-back" at the next log-in for as long as any is written down.
// So the host's docks and desktop come back even when the desktop and its
// guardian both die: at the user's command, or by the host's own session.
#include "XConnection.h"

#include <QString>

#include <string>

namespace platform::x11 {

// The folder of the records: $XDG_CONFIG_HOME/brambleden/hidden-windows.
QString giveBackRecordFolder();

// Writes down what the server's lists of hidden windows hold now, whole or not at
// all; with the lists empty, removes the server's record, and the autostart entry
// with the last record.
void recordHidden(XConnection& x);

// Maps back on the server what a desktop hid there (still there and still marked
// by us), and removes its record.
void giveBackServer(const std::string& display);

// All of the above for every server written down, and for $DISPLAY's.
void giveBackRecorded();

} // namespace platform::x11

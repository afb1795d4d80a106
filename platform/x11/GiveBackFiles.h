#pragma once
// Where the give-back records lie, and taking one back once its server has had its
// windows again: plain C++ and xcb, for the guardian is a small program without Qt.
// The records themselves are written by GiveBackRecord.
#include "XConnection.h"

#include <array>
#include <string>
#include <vector>

namespace platform::x11 {

inline constexpr const char* kGiveBackAutostartFile = "brambleden-give-back.desktop";

// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute.
std::string configHome();
// The folder of the records: <config home>/brambleden/hidden-windows.
std::string giveBackRecordFolderPath();
// The record of a server: server names hold ":" and may hold "/", so each is one
// file name, percent-encoded as URLs encode.
std::string giveBackRecordPath(const std::string& server);
// Whether any record is left.
bool anyGiveBackRecord();

// Removes the server's record, and the autostart entry with the last record.
void forgetGiveBackRecord(const std::string& server);

// The windows a record names beside those listed on the server, per hidden list.
using RecordedWindows = std::array<std::vector<xcb_window_t>, 2>;

// Maps back on the server the windows listed there and those `recorded` (still there
// and still marked by us), empties the lists, and forgets the server's record. A server that cannot be reached has
// taken its windows with it: its record goes all the same.
void giveBackServerWindows(const std::string& display, const RecordedWindows& recorded = {});

} // namespace platform::x11

#pragma once
// The windows of other programs a desktop hid (docks, desktop-icon windows), listed
// on the root window rather than in the process: whoever gives the host desktop back
// (this run, a later one, or the guardian after a crash) maps back exactly those.
#include "XConnection.h"

#include <vector>

namespace platform::x11 {

inline constexpr const char* kHiddenDocks = "_BRAMBLEDEN_HIDDEN_DOCKS";
inline constexpr const char* kHiddenDesktops = "_BRAMBLEDEN_HIDDEN_DESKTOPS";

// Adds the windows to the list.
void rememberHidden(XConnection& x, const char* list, const std::vector<xcb_window_t>& windows);
// Maps back every listed window that still exists and empties the list.
void giveBackHidden(XConnection& x, const char* list);

} // namespace platform::x11

#pragma once
// The windows of other programs a desktop hid (docks, desktop-icon windows), listed
// on the root window rather than in the process: whoever gives the host desktop back
// (this run, a later one, the guardian after a crash, or "brambleden --give-back")
// maps back exactly those. Each hidden window also carries a mark of its own, which
// goes with the window: a window id that names another window by now, or one on
// another server, is never mapped.
#include "XConnection.h"

#include <vector>

namespace platform::x11 {

inline constexpr const char* kHiddenDocks = "_BRAMBLEDEN_HIDDEN_DOCKS";
inline constexpr const char* kHiddenDesktops = "_BRAMBLEDEN_HIDDEN_DESKTOPS";
inline constexpr const char* kHiddenMark = "_BRAMBLEDEN_HIDDEN";
inline constexpr const char* kHiddenLists[] = {kHiddenDocks, kHiddenDesktops};

// Marks the windows and adds them to the list.
void rememberHidden(XConnection& x, const char* list, const std::vector<xcb_window_t>& windows);
// The windows on the list.
std::vector<xcb_window_t> listedHidden(XConnection& x, const char* list);
// Maps back every listed window that still carries our mark and empties the list.
void giveBackHidden(XConnection& x, const char* list);
// Maps back those of the windows that still carry our mark, and takes the mark off.
void giveBackMarked(XConnection& x, const std::vector<xcb_window_t>& windows);

} // namespace platform::x11

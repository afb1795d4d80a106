/*
 * Tracks hidden windows in X properties: a list on the root window and a mark on each window.
 * rememberHidden sets both but does not unmap anything itself; giveBackHidden passes the list to
 * giveBackMarked and then deletes it.
 */
#include "HiddenWindows.h"

#include <algorithm>

namespace platform::x11 {

void rememberHidden(XConnection& x, const char* list, const std::vector<xcb_window_t>& windows)
{
    const xcb_atom_t property = x.atom(list);
    const xcb_atom_t mark = x.atom(kHiddenMark);
    std::vector<std::uint32_t> listed = x.property32(x.root(), property, XCB_ATOM_WINDOW);
    for (xcb_window_t window : windows) {
        // The mark holds the window's own id, which giveBackMarked compares before mapping.
        x.setProperty32(window, mark, XCB_ATOM_WINDOW, {window});
        // A window hidden twice stays on the list once.
        if (std::ranges::find(listed, window) == listed.end())
            listed.push_back(window);
    }
    x.setProperty32(x.root(), property, XCB_ATOM_WINDOW, listed);
}

std::vector<xcb_window_t> listedHidden(XConnection& x, const char* list)
{
    return x.property32(x.root(), x.atom(list), XCB_ATOM_WINDOW);
}

void giveBackHidden(XConnection& x, const char* list)
{
    giveBackMarked(x, listedHidden(x, list));
    xcb_delete_property(x.get(), x.root(), x.atom(list));
}

void giveBackMarked(XConnection& x, const std::vector<xcb_window_t>& windows)
{
    const xcb_atom_t mark = x.atom(kHiddenMark);
    // All marks are asked for before the first answer is read, which saves a round trip per
    // window.
    std::vector<xcb_get_property_cookie_t> asked;
    for (xcb_window_t window : windows)
        asked.push_back(x.askProperty32(window, mark, XCB_ATOM_WINDOW));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // A window gone since has no properties at all.
        if (x.property32(asked[i], XCB_ATOM_WINDOW) != std::vector{windows[i]})
            continue;
        xcb_delete_property(x.get(), windows[i], mark);
        xcb_map_window(x.get(), windows[i]);
    }
}

} // namespace platform::x11

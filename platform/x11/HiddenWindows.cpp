#include "HiddenWindows.h"

#include <algorithm>

namespace platform::x11 {

void rememberHidden(XConnection& x, const char* list, const std::vector<xcb_window_t>& windows)
{
    const xcb_atom_t property = x.atom(list);
    std::vector<std::uint32_t> listed = x.property32(x.root(), property, XCB_ATOM_WINDOW);
    for (xcb_window_t window : windows)
        if (std::ranges::find(listed, window) == listed.end())
            listed.push_back(window);
    x.setProperty32(x.root(), property, XCB_ATOM_WINDOW, listed);
}

void giveBackHidden(XConnection& x, const char* list)
{
    const xcb_atom_t property = x.atom(list);
    // A window gone since is refused by the server with an error nobody waits for.
    for (xcb_window_t window : x.property32(x.root(), property, XCB_ATOM_WINDOW))
        xcb_map_window(x.get(), window);
    xcb_delete_property(x.get(), x.root(), property);
}

} // namespace platform::x11

#include "../Paths.h"
#include "GiveBackRecord.h"
#include "HiddenWindows.h"
#include "X11Backends.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <unistd.h>

namespace platform::x11 {

namespace {

// The children of all the windows, asked for at once.
std::vector<xcb_window_t> childrenOf(XConnection& x, const std::vector<xcb_window_t>& parents)
{
    // The first loop only sends requests and the second only reads answers. Joining them would
    // cost a round trip for each parent.
    std::vector<xcb_query_tree_cookie_t> asked;
    for (xcb_window_t parent : parents)
        asked.push_back(xcb_query_tree(x.get(), parent));
    std::vector<xcb_window_t> children;
    for (auto cookie : asked) {
        // A window may be destroyed between being listed and being asked about. Its reply is then
        // null, and it is skipped without losing the children of the others.
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x.get(), cookie, nullptr));
        if (!tree)
            continue;
        // The ids lie inside the reply's own memory, so they are copied out before `tree` frees it
        // at the end of the pass.
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        children.insert(children.end(), first, first + xcb_query_tree_children_length(tree.get()));
    }
    return children;
}

// Every window a window manager may hold as a client: those it lists, those
// straight under the root, and those one level down (reparented into frames).
std::vector<xcb_window_t> topLevelWindows(XConnection& x)
{
    std::vector<xcb_window_t> windows = x.property32(x.root(), x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const std::vector<xcb_window_t> children = childrenOf(x, {x.root()});
    const std::vector<xcb_window_t> grandChildren = childrenOf(x, children);
    windows.insert(windows.end(), children.begin(), children.end());
    windows.insert(windows.end(), grandChildren.begin(), grandChildren.end());
    // A client can be both listed by the window manager and found in the tree. Sorting brings
    // equal ids together so that unique() can drop them: 7, 3, 7 becomes 3, 7. The stacking order
    // is lost, which the caller does not need.
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    return windows;
}

constexpr const char* kDockType = "_NET_WM_WINDOW_TYPE_DOCK";
constexpr const char* kDesktopType = "_NET_WM_WINDOW_TYPE_DESKTOP";

const std::string kDesktopKey = "Control Panel\\desktop";
const std::string kWallpaperValue = "Wallpaper";

} // namespace

XConnection* X11Desktop::connectedFor(std::initializer_list<const char*> windowTypes)
{
    XConnection* x = ensureConnected(x_);
    if (!x)
        return nullptr;
    // Every name the hiding and the giving back need, the hidden lists' included, in
    // one round trip.
    std::vector<std::string> names{"_NET_WM_WINDOW_TYPE", "_NET_WM_PID", "_NET_CLIENT_LIST",
                                   kHiddenMark,           kHiddenDocks,  kHiddenDesktops};
    names.insert(names.end(), windowTypes.begin(), windowTypes.end());
    x->internAtoms(names);
    return x;
}

void X11Desktop::setWindowsVisible(const char* windowType, const char* hiddenList, bool visible)
{
    XConnection* x = connectedFor({windowType});
    if (!x)
        return;
    if (visible) {
        giveBackHidden(*x, hiddenList);
        recordHidden(*x);
    } else {
        hideWindows(*x, {{windowType, hiddenList}});
    }
    x->sync();
}

void X11Desktop::hideWindows(XConnection& x, const std::vector<HiddenKind>& kinds)
{
    const xcb_atom_t typeProperty = x.atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t pidProperty = x.atom("_NET_WM_PID");
    const auto ourPid = static_cast<std::uint32_t>(getpid());
    // A window manager makes dozens of windows for each frame: everything is
    // asked about at once, in a few round trips instead of three per window.
    struct Asked {
        xcb_window_t window;
        xcb_get_property_cookie_t types, pid;
        xcb_get_window_attributes_cookie_t attributes;
    };
    std::vector<Asked> windows;
    for (xcb_window_t window : topLevelWindows(x))
        windows.push_back({window, x.askProperty32(window, typeProperty, XCB_ATOM_ATOM),
                           x.askProperty32(window, pidProperty, XCB_ATOM_CARDINAL),
                           xcb_get_window_attributes(x.get(), window)});
    std::vector<std::vector<xcb_window_t>> hidden(kinds.size());
    for (const Asked& asked : windows) {
        const auto types = x.property32(asked.types, XCB_ATOM_ATOM);
        const bool ours = x.property32(asked.pid, XCB_ATOM_CARDINAL) == std::vector{ourPid};
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(x.get(), asked.attributes, nullptr));
        const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
        if (ours || !mapped)
            continue;
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (std::ranges::find(types, x.atom(kinds[k].windowType)) != types.end()) {
                hidden[k].push_back(asked.window);
                break;
            }
    }
    // Written down before they go, so that an end at any moment leaves a note.
    for (std::size_t k = 0; k < kinds.size(); ++k)
        rememberHidden(x, kinds[k].hiddenList, hidden[k]);
    recordHidden(x);
    for (const auto& windowsOfKind : hidden)
        for (xcb_window_t window : windowsOfKind)
            xcb_unmap_window(x.get(), window);
}

void X11Desktop::hideDesktopIconsAndTaskbar()
{
    XConnection* x = connectedFor({kDesktopType, kDockType});
    if (!x)
        return;
    hideWindows(*x, {{kDesktopType, kHiddenDesktops}, {kDockType, kHiddenDocks}});
    x->sync();
}

void X11Desktop::setTaskbarVisible(bool visible)
{
    setWindowsVisible(kDockType, kHiddenDocks, visible);
}

void X11Desktop::setDesktopIconsVisible(bool visible)
{
    setWindowsVisible(kDesktopType, kHiddenDesktops, visible);
}

bool X11Desktop::setWallpaper(const std::string& picturePath, WallpaperScope scope)
{
    // An empty picturePath means the wallpaper stored in the registry. If none is stored either,
    // the path stays empty and the call fails below.
    const std::string path =
        picturePath.empty() ? registry_.readString(RegistryRoot::CurrentUser, kDesktopKey, kWallpaperValue).value_or("")
                            : picturePath;
    if (path.empty())
        return false;
    const QFileInfo file(QString::fromStdString(nativePath(path)));
    // Only the picture's header is read here; the picture itself is decoded and sent
    // by the worker.
    if (!file.isFile() || !QImageReader(file.filePath()).canRead())
        return false;
    wallpaper_.request(file.absoluteFilePath());
    // A path that came from the registry is not written back to it. The request has already been
    // made by now, so a false from this block means the picture was not stored, not that the
    // request was withdrawn.
    if (scope == WallpaperScope::Persistent && !picturePath.empty()) {
        try {
            auto key = registry_.openKey(RegistryRoot::CurrentUser, kDesktopKey, true);
            if (!key)
                return false;
            key->writeString(kWallpaperValue, file.absoluteFilePath().toStdString());
        } catch (const RegistryError&) {
            return false;
        }
    }
    return true;
}

void X11Desktop::setScreenSaverActive(bool active)
{
    XConnection* x = ensureConnected(x_);
    if (!x)
        return;
    Reply<xcb_get_screen_saver_reply_t> current(
        xcb_get_screen_saver_reply(x->get(), xcb_get_screen_saver(x->get()), nullptr));
    if (!current)
        return;
    std::int16_t timeout = static_cast<std::int16_t>(current->timeout);
    // Only a running timeout is remembered, so switching off twice does not overwrite it with 0.
    // With 600 seconds set, the first call saves 600 and sends 0, a second changes nothing, and
    // switching on sends 600 again and forgets it.
    if (!active && timeout != 0) {
        screenSaverTimeout_ = timeout;
        timeout = 0; // no timeout: the screen saver never starts
    } else if (active && timeout == 0) {
        timeout = screenSaverTimeout_.value_or(-1); // -1: the server's default
        screenSaverTimeout_.reset();
    }
    // The request sets all four values together, so the three that should not change are sent back
    // as the server reported them.
    xcb_set_screen_saver(x->get(), timeout, static_cast<std::int16_t>(current->interval), current->prefer_blanking,
                         current->allow_exposures);
    x->sync();
}

} // namespace platform::x11

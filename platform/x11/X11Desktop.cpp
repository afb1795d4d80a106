#include "../Paths.h"
#include "HiddenWindows.h"
#include "X11Backends.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <unistd.h>

namespace platform::x11 {

namespace {

std::vector<xcb_window_t> childrenOf(XConnection& x, xcb_window_t window)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), window), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// Every window a window manager may hold as a client: those it lists, those
// straight under the root, and those one level down (reparented into frames).
std::vector<xcb_window_t> topLevelWindows(XConnection& x)
{
    std::vector<xcb_window_t> windows = x.property32(x.root(), x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    for (xcb_window_t child : childrenOf(x, x.root())) {
        windows.push_back(child);
        for (xcb_window_t grandChild : childrenOf(x, child))
            windows.push_back(grandChild);
    }
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    return windows;
}

bool isMapped(XConnection& x, xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), window), nullptr));
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

const std::string desktopKey = "Control Panel\\desktop";
const std::string wallpaperValue = "Wallpaper";

} // namespace

void X11Desktop::setWindowsVisible(const char* windowType, const char* hiddenList, bool visible)
{
    XConnection* x = ensureConnected(x_);
    if (!x)
        return;
    if (visible) {
        giveBackHidden(*x, hiddenList);
    } else {
        std::vector<xcb_window_t> hidden;
        const xcb_atom_t typeProperty = x->atom("_NET_WM_WINDOW_TYPE");
        const xcb_atom_t type = x->atom(windowType);
        const xcb_atom_t pidProperty = x->atom("_NET_WM_PID");
        const auto ourPid = static_cast<std::uint32_t>(getpid());
        for (xcb_window_t window : topLevelWindows(*x)) {
            const auto types = x->property32(window, typeProperty, XCB_ATOM_ATOM);
            if (std::find(types.begin(), types.end(), type) == types.end())
                continue;
            if (x->property32(window, pidProperty, XCB_ATOM_CARDINAL) == std::vector{ourPid})
                continue;
            if (!isMapped(*x, window))
                continue;
            xcb_unmap_window(x->get(), window);
            hidden.push_back(window);
        }
        rememberHidden(*x, hiddenList, hidden);
    }
    x->sync();
}

void X11Desktop::setTaskbarVisible(bool visible)
{
    setWindowsVisible("_NET_WM_WINDOW_TYPE_DOCK", kHiddenDocks, visible);
}

void X11Desktop::setDesktopIconsVisible(bool visible)
{
    setWindowsVisible("_NET_WM_WINDOW_TYPE_DESKTOP", kHiddenDesktops, visible);
}

bool X11Desktop::setWallpaper(const std::string& picturePath, WallpaperScope scope)
{
    const std::string path = picturePath.empty()
        ? registry_.readString(RegistryRoot::CurrentUser, desktopKey, wallpaperValue).value_or("")
        : picturePath;
    if (path.empty())
        return false;
    const QFileInfo file(QString::fromStdString(nativePath(path)));
    // Only the picture's header is read here; the picture itself is decoded and sent
    // by the worker.
    if (!file.isFile() || !QImageReader(file.filePath()).canRead())
        return false;
    wallpaper_.request(file.absoluteFilePath());
    if (scope == WallpaperScope::Persistent && !picturePath.empty()) {
        try {
            auto key = registry_.openKey(RegistryRoot::CurrentUser, desktopKey, true);
            if (!key)
                return false;
            key->writeString(wallpaperValue, file.absoluteFilePath().toStdString());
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
    if (!active && timeout != 0) {
        screenSaverTimeout_ = timeout;
        timeout = 0; // no timeout: the screen saver never starts
    } else if (active && timeout == 0) {
        timeout = screenSaverTimeout_.value_or(-1); // -1: the server's default
        screenSaverTimeout_.reset();
    }
    xcb_set_screen_saver(x->get(), timeout, static_cast<std::int16_t>(current->interval),
                         current->prefer_blanking, current->allow_exposures);
    x->sync();
}

} // namespace platform::x11

#pragma once
// Looking at the windows of an X server from a test: which top-level windows a
// process has mapped, where they stand, and what the root window shows.
#include <xcb/xcb.h>

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class XWindows {
public:
    XWindows();
    ~XWindows();
    bool ok() const { return conn_ && !xcb_connection_has_error(conn_); }
    xcb_connection_t* connection() const { return conn_; }
    xcb_window_t root() const { return root_; }

    struct Window {
        xcb_window_t id;
        QString title;
        QRect geometry;
        bool mapped;
        bool unmanaged; // override-redirect: no window manager takes it on
        bool dock;      // of type _NET_WM_WINDOW_TYPE_DOCK: a panel to a window manager
    };
    // Top-level windows of the process `pid` (its _NET_WM_PID), bottom one first;
    // under a window manager, in the frames it made, placed on the screen.
    std::vector<Window> windowsOf(qint64 pid);
    std::optional<Window> find(qint64 pid, const QString& title);
    int mappedCount(qint64 pid);
    // Of those, the ones no window manager took on: under one, the desktop icons.
    int mappedUnmanagedCount(qint64 pid);

    // Stand-ins for the host's own panel and desktop windows: mapped windows of
    // type _NET_WM_WINDOW_TYPE_DOCK and _NET_WM_WINDOW_TYPE_DESKTOP owned by this
    // test process.
    xcb_window_t createDock(QRect geometry);
    xcb_window_t createDesktopWindow(QRect geometry);
    bool isMapped(xcb_window_t window);

    // What the screen shows in a rectangle, as raw pixels.
    QByteArray screenPixels(QRect area);

    // The colour of the root window's wallpaper (_XROOTPMAP_ID) at a point.
    std::optional<QColor> wallpaperPixel(QPoint at);

    // Under a window manager. A 32-bit property (empty when missing), and one set.
    std::vector<uint32_t> property32(xcb_window_t window, const char* name, xcb_atom_t type);
    void setProperty32(xcb_window_t window, const char* name, xcb_atom_t type, const std::vector<uint32_t>& values);
    // The managed window (_NET_CLIENT_LIST) of this title (WM_NAME); 0 when none.
    xcb_window_t client(const QString& title);
    // The top-level window the pointer is over: a manager's frame, or a window no
    // manager took on; and the one of those that holds `window`.
    xcb_window_t topLevelUnderPointer();
    xcb_window_t topLevelOf(xcb_window_t window);
    // The client's place on the screen with the manager's frame around it
    // (_NET_FRAME_EXTENTS).
    QRect framedGeometry(xcb_window_t window);
    // A client message to the window manager about `window`, as EWMH has them.
    void askWindowManager(xcb_window_t window, const char* messageType, std::vector<uint32_t> data);
    xcb_atom_t atom(const char* name);

private:
    std::vector<xcb_window_t> childrenOf(xcb_window_t parent);
    xcb_window_t createHostWindow(QRect geometry, const char* windowType);
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
};

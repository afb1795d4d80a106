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

private:
    xcb_atom_t atom(const char* name);
    std::vector<xcb_window_t> childrenOf(xcb_window_t parent);
    xcb_window_t createHostWindow(QRect geometry, const char* windowType);
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
};

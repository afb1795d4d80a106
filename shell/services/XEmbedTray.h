#pragma once
// The older tray of X programs (the freedesktop.org system tray over XEmbed) for
// the programs that find no StatusNotifierItem watcher when they start, Qt's own
// QSystemTrayIcon among them: it takes the _NET_SYSTEM_TRAY_S<screen> selection
// when no other tray holds it, and docks each icon window that asks into a window
// of the tray, where the icon paints and takes its clicks itself. The icons are
// kept in the X server's save set: should the desktop die, they go back to the
// root window instead of with it; when the desktop ends, they are handed back
// there, for the next tray to take.
#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

#include <map>

class QWidget;

class XEmbedTray : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit XEmbedTray(QObject* parent = nullptr);
    ~XEmbedTray() override;

    // Takes the selection; false on another window system than X, or when
    // another tray holds it.
    bool start();
    // Hands the icons back to the root window and gives the selection up.
    void stop();

    // Puts an icon that arrived into `place` (a native widget of the tray's), `side`
    // pixels square in its middle.
    void dock(xcb_window_t icon, QWidget& place, int side);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // An icon window asks for a place.
    void iconArrived(xcb_window_t icon);
    // It ended, or its program took it back.
    void iconLeft(xcb_window_t icon);

private:
    void undockAll();
    xcb_atom_t atom(const char* name) const;

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t manager_ = XCB_WINDOW_NONE;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t opcode_ = XCB_ATOM_NONE;
    xcb_atom_t xembed_ = XCB_ATOM_NONE;
    std::map<xcb_window_t, bool> icons_; // docked or waiting for their place
};

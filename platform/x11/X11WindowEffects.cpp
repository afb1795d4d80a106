#include "X11Backends.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

namespace platform::x11 {

bool X11WindowEffects::layeredWindowsAvailable()
{
    XConnection* x = ensureConnected(x_);
    if (!x)
        return false;
    // A compositing manager owns this selection while it runs; without one a
    // translucent window shows nothing.
    const xcb_atom_t selection = x->atom("_NET_WM_CM_S" + std::to_string(x->screenNumber()));
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(x->get(), xcb_get_selection_owner(x->get(), selection), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void X11WindowEffects::setOpacity(WindowHandle window, int alpha)
{
    QWidget* widget = QWidget::find(static_cast<WId>(window));
    if (!widget || !layeredWindowsAvailable())
        return;
    widget->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        xcb_flush(x11->connection());
}

X11WindowEffects::X11WindowEffects()
{
    askForPanelAtoms();
}

void X11WindowEffects::askForPanelAtoms()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || qtConnection_)
        return;
    qtConnection_ = x11->connection();
    const auto ask = [this](std::string_view name) {
        return xcb_intern_atom(qtConnection_, 0, static_cast<std::uint16_t>(name.size()), name.data());
    };
    windowTypeAsked_ = ask("_NET_WM_WINDOW_TYPE");
    dockTypeAsked_ = ask("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_flush(qtConnection_);
}

void X11WindowEffects::markAsPanel(WindowHandle window)
{
    askForPanelAtoms();
    if (!qtConnection_)
        return;
    if (dockType_ == XCB_ATOM_NONE) {
        Reply<xcb_intern_atom_reply_t> type(xcb_intern_atom_reply(qtConnection_, windowTypeAsked_, nullptr));
        Reply<xcb_intern_atom_reply_t> dock(xcb_intern_atom_reply(qtConnection_, dockTypeAsked_, nullptr));
        if (!type || !dock) {
            qtConnection_ = nullptr; // asked again at the next panel
            return;
        }
        windowType_ = type->atom;
        dockType_ = dock->atom;
    }
    // Qt's request to map the window follows on the same connection.
    xcb_change_property(qtConnection_, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), windowType_,
                        XCB_ATOM_ATOM, 32, 1, &dockType_);
}

void X11WindowEffects::markAsNotification(WindowHandle window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](std::string_view name) {
        Reply<xcb_intern_atom_reply_t> named(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
        return named ? named->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t notification = atom("_NET_WM_WINDOW_TYPE_NOTIFICATION");
    if (type == XCB_ATOM_NONE || notification == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), type, XCB_ATOM_ATOM, 32,
                        1, &notification);
}

void X11WindowEffects::pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace platform::x11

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

void X11WindowEffects::markAsPanel(WindowHandle window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    if (dockType_ == XCB_ATOM_NONE) {
        // Both asked for before either answer is awaited: one round trip.
        const auto ask = [c](std::string_view name) {
            return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data());
        };
        const xcb_intern_atom_cookie_t type = ask("_NET_WM_WINDOW_TYPE");
        const xcb_intern_atom_cookie_t dock = ask("_NET_WM_WINDOW_TYPE_DOCK");
        Reply<xcb_intern_atom_reply_t> typeReply(xcb_intern_atom_reply(c, type, nullptr));
        Reply<xcb_intern_atom_reply_t> dockReply(xcb_intern_atom_reply(c, dock, nullptr));
        if (!typeReply || !dockReply)
            return;
        windowType_ = typeReply->atom;
        dockType_ = dockReply->atom;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), windowType_, XCB_ATOM_ATOM, 32, 1,
                        &dockType_);
}

void X11WindowEffects::pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace platform::x11

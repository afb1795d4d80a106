/*
 * Sets the opacity of this program's own windows and reports whether the screen can show
 * translucency at all. The check asks the X server over x_, while the opacity itself goes through
 * Qt and its separate connection.
 */
#include "X11Backends.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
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
    // Clamped first, then divided as floating point: 128 gives about 0.5, and 300 counts as 255
    // and gives 1.0.
    widget->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
    // Qt's connection carries the opacity change, so that one is flushed; otherwise the change
    // could wait in its buffer during a pause().
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        xcb_flush(x11->connection());
}

void X11WindowEffects::pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace platform::x11

#include "X11Backends.h"

#include <QGuiApplication>
#include <QScreen>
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
    // Clamped first, then divided as floating point: 128 gives about 0.5, and 300 counts as 255
    // and gives 1.0.
    widget->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
    // Qt's connection carries the opacity change, so that one is flushed; otherwise the change
    // could wait in its buffer during a pause().
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        xcb_flush(x11->connection());
}

X11WindowEffects::X11WindowEffects()
{
    askForPanelAtoms();
}

namespace {
constexpr std::array<std::string_view, 4> kPanelAtomNames = {
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_STRUT_PARTIAL",
    "_NET_WM_STRUT",
};

// _NET_WM_STRUT_PARTIAL's twelve cardinals: the widths reserved at the left, right,
// top and bottom, then the first and last pixel the strip covers along each edge.
enum StrutField {
    Left,
    Right,
    Top,
    Bottom,
    LeftFrom,
    LeftTo,
    RightFrom,
    RightTo,
    TopFrom,
    TopTo,
    BottomFrom,
    BottomTo
};
using Struts = std::array<std::uint32_t, 12>;

// In the server's pixels, from the window's geometry and the root window's height:
// struts count from the root window's edges. A scaled screen keeps its corner in
// the server's pixels and scales what lies inside it.
Struts strutsOf(const QWidget& panel, ScreenEdge edge, int rootHeight)
{
    const qreal ratio = panel.devicePixelRatioF();
    const QPoint corner = panel.screen() ? panel.screen()->geometry().topLeft() : QPoint();
    const QRect window(corner + (panel.geometry().topLeft() - corner) * ratio, panel.geometry().size() * ratio);
    Struts struts{};
    const auto across = [&](StrutField from, StrutField to) {
        struts[from] = static_cast<std::uint32_t>(std::max(0, window.left()));
        struts[to] = static_cast<std::uint32_t>(std::max(0, window.right()));
    };
    if (edge == ScreenEdge::Top) {
        struts[Top] = static_cast<std::uint32_t>(std::max(0, window.bottom() + 1));
        across(TopFrom, TopTo);
    } else {
        struts[Bottom] = static_cast<std::uint32_t>(std::max(0, rootHeight - window.top()));
        across(BottomFrom, BottomTo);
    }
    return struts;
}
} // namespace

void X11WindowEffects::askForPanelAtoms()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || qtConnection_)
        return;
    qtConnection_ = x11->connection();
    for (std::size_t i = 0; i < kPanelAtomNames.size(); ++i)
        panelAtomsAsked_[i] = xcb_intern_atom(qtConnection_, 0, static_cast<std::uint16_t>(kPanelAtomNames[i].size()),
                                              kPanelAtomNames[i].data());
    xcb_flush(qtConnection_);
}

bool X11WindowEffects::panelAtomsKnown()
{
    askForPanelAtoms();
    if (!qtConnection_)
        return false;
    if (panelAtoms_[DockType] != XCB_ATOM_NONE)
        return true;
    for (std::size_t i = 0; i < panelAtoms_.size(); ++i) {
        Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(qtConnection_, panelAtomsAsked_[i], nullptr));
        if (!atom) {
            panelAtoms_.fill(XCB_ATOM_NONE);
            qtConnection_ = nullptr; // asked again at the next panel
            return false;
        }
        panelAtoms_[i] = atom->atom;
    }
    return true;
}

void X11WindowEffects::markAsPanel(WindowHandle window, ScreenEdge edge)
{
    QWidget* panel = QWidget::find(static_cast<WId>(window));
    if (!panel || !panelAtomsKnown())
        return;
    const auto id = static_cast<xcb_window_t>(window);
    // Qt's request to map the window follows on the same connection.
    xcb_change_property(qtConnection_, XCB_PROP_MODE_REPLACE, id, panelAtoms_[WindowType], XCB_ATOM_ATOM, 32, 1,
                        &panelAtoms_[DockType]);
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(qtConnection_)).data;
    const Struts struts = strutsOf(*panel, edge, root ? root->height_in_pixels : 0);
    xcb_change_property(qtConnection_, XCB_PROP_MODE_REPLACE, id, panelAtoms_[StrutPartial], XCB_ATOM_CARDINAL, 32,
                        static_cast<std::uint32_t>(struts.size()), struts.data());
    xcb_change_property(qtConnection_, XCB_PROP_MODE_REPLACE, id, panelAtoms_[Strut], XCB_ATOM_CARDINAL, 32, 4,
                        struts.data());
    xcb_flush(qtConnection_);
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

/*
 * Acts as the X11 system tray for icons that are windows of their own. start() claims the tray
 * selection with an invisible manager window and announces it; from then on nativeEventFilter()
 * watches the X events for dock requests and for icons that go away. A request only records the
 * icon in icons_ as not yet docked and emits iconArrived(); it is dock() that moves the window
 * into a widget and sets its flag. An icon leaves icons_ with an iconLeft(), and stop() hands back
 * those that remain.
 */
#include "XEmbedTray.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
constexpr std::uint32_t kRequestDock = 0;    // SYSTEM_TRAY_REQUEST_DOCK
constexpr std::uint32_t kEmbeddedNotify = 0; // XEMBED_EMBEDDED_NOTIFY
constexpr std::uint32_t kHorizontal = 0;
// A client message sent by another program arrives as 33 + 128 = 161, and the mask brings it back
// to 33, XCB_CLIENT_MESSAGE.
constexpr std::uint8_t kEventTypeMask = 0x7f; // without the bit of a sent event

// xcb replies are allocated with malloc and belong to the caller, so they are released with free.
// A failed request gives a null one.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// `to` is the window the event is delivered to, `about` the one named inside it. With an empty
// event mask the server delivers to the client that created `to`.
void sendMessage(xcb_connection_t* connection, xcb_window_t to, xcb_window_t about, xcb_atom_t type,
                 std::uint32_t eventMask, std::array<std::uint32_t, 5> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = about;
    message.type = type;
    std::memcpy(message.data.data32, data.data(), sizeof(message.data.data32));
    xcb_send_event(connection, 0, to, eventMask, reinterpret_cast<const char*>(&message));
}
} // namespace

XEmbedTray::XEmbedTray(QObject* parent) : QObject(parent) {}

XEmbedTray::~XEmbedTray()
{
    stop();
}

void XEmbedTray::stop()
{
    // manager_ doubles as the sign of a running tray, so a second stop(), or one after a failed
    // start(), does nothing. When it is set, the application object must still exist for the
    // filter to be removed.
    if (manager_ == XCB_WINDOW_NONE)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    undockAll();
    xcb_destroy_window(connection_, manager_); // gives the selection up
    manager_ = XCB_WINDOW_NONE;
    xcb_flush(connection_);
}

// Creates the atom if the server lacks it, and blocks for a round trip on each call. XCB_ATOM_NONE
// stands for a failed request.
xcb_atom_t XEmbedTray::atom(const char* name) const
{
    Reply<xcb_intern_atom_reply_t> named(
        xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return named ? named->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool XEmbedTray::start()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return false;
    connection_ = x11->connection();
    // The desktop covers the first screen of the display, as X servers have one today.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    selection_ = atom("_NET_SYSTEM_TRAY_S0");
    opcode_ = atom("_NET_SYSTEM_TRAY_OPCODE");
    xembed_ = atom("_XEMBED");
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_), nullptr),
        &std::free);
    if (!owner || owner->owner != XCB_WINDOW_NONE)
        return false; // another tray's

    manager_ = xcb_generate_id(connection_);
    // Override-redirect keeps window managers from handling this window; it is input-only and lies
    // just off the screen's corner, so nothing of it shows.
    const std::uint32_t unmanaged = 1;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, manager_, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &unmanaged);
    // Icons draw in the screen's own visual: without a compositor a translucent
    // one would show black where it is clear.
    const std::uint32_t orientation = kHorizontal;
    const std::uint32_t visual = screen->root_visual;
    // These properties are set before the selection is taken, so a program that finds the new tray
    // can already read them.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, manager_, atom("_NET_SYSTEM_TRAY_ORIENTATION"),
                        XCB_ATOM_CARDINAL, 32, 1, &orientation);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, manager_, atom("_NET_SYSTEM_TRAY_VISUAL"),
                        XCB_ATOM_VISUALID, 32, 1, &visual);
    xcb_set_selection_owner(connection_, manager_, selection_, XCB_CURRENT_TIME);
    // Setting the owner brings no reply, so the server is asked again: another program may have
    // claimed the selection since the first check.
    Reply<xcb_get_selection_owner_reply_t> taken(
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_), nullptr),
        &std::free);
    if (!taken || taken->owner != manager_) {
        xcb_destroy_window(connection_, manager_);
        manager_ = XCB_WINDOW_NONE;
        return false;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Icons waiting for a tray dock when they hear of it.
    sendMessage(connection_, root_, root_, atom("MANAGER"), XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                {XCB_CURRENT_TIME, selection_, manager_, 0, 0});
    xcb_flush(connection_);
    return true;
}

// Returning true keeps an event from Qt, which is done only for dock requests; the other events
// are merely observed and pass on.
bool XEmbedTray::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & kEventTypeMask) {
    case XCB_CLIENT_MESSAGE: {
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->window != manager_ || request->type != opcode_ || request->data.data32[1] != kRequestDock)
            return false;
        // For a dock request the second data word is the opcode and the third the icon's window. A
        // repeated request is swallowed without a second iconArrived().
        const xcb_window_t icon = request->data.data32[2];
        if (icons_.contains(icon))
            return true;
        // The entry must exist before the signal goes out, because dock() refuses a window it does
        // not find here and a slot may call it at once.
        icons_[icon] = false;
        // Its end, and its going elsewhere, are heard of.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, icon, XCB_CW_EVENT_MASK, &mask);
        emit iconArrived(icon);
        return true;
    }
    case XCB_DESTROY_NOTIFY: {
        const xcb_window_t icon = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
        if (icons_.erase(icon) > 0)
            emit iconLeft(icon);
        return false;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* moved = static_cast<const xcb_reparent_notify_event_t*>(message);
        const auto it = icons_.find(moved->window);
        // Taken out of its place by the program (it hides its icon).
        if (it != icons_.end() && it->second && moved->parent == root_) {
            icons_.erase(it);
            emit iconLeft(moved->window);
        }
        return false;
    }
    case XCB_SELECTION_CLEAR:
        // Another tray took over: it docks the icons anew.
        if (static_cast<const xcb_selection_clear_event_t*>(message)->owner == manager_)
            undockAll();
        return false;
    default:
        return false;
    }
}

void XEmbedTray::dock(xcb_window_t icon, QWidget& place, int side)
{
    if (!icons_.contains(icon))
        return;
    const auto container = static_cast<xcb_window_t>(place.winId());
    // Being in the save set, the icon is put back under the root by the server if this program's
    // connection ends, instead of being destroyed along with the container.
    xcb_change_save_set(connection_, XCB_SET_MODE_INSERT, icon);
    // Centres the icon in its place: a side of 18 in a place 24 wide leaves (24 - 18) / 2 = 3 on
    // the left.
    xcb_reparent_window(connection_, icon, container, static_cast<std::int16_t>((place.width() - side) / 2),
                        static_cast<std::int16_t>((place.height() - side) / 2));
    const std::uint32_t size[] = {static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side)};
    xcb_configure_window(connection_, icon, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    // Tells the icon which window now embeds it, in the fourth word; the last word is the protocol
    // version, 0.
    sendMessage(connection_, icon, icon, xembed_, XCB_EVENT_MASK_NO_EVENT,
                {XCB_CURRENT_TIME, kEmbeddedNotify, 0, container, 0});
    xcb_map_window(connection_, icon);
    xcb_flush(connection_);
    icons_[icon] = true;
}

void XEmbedTray::undockAll()
{
    for (const auto& [icon, docked] : icons_) {
        // Only docked icons were moved, so only they are moved back. Unmapping first keeps them
        // from flashing up as loose windows on the root.
        if (docked) {
            xcb_unmap_window(connection_, icon);
            xcb_reparent_window(connection_, icon, root_, 0, 0);
            xcb_change_save_set(connection_, XCB_SET_MODE_DELETE, icon);
        }
        // The signal follows the reparenting because a slot may delete the place, and destroying a
        // window destroys its children. Slots must not process X events here, as those could erase
        // entries while the map is being walked.
        emit iconLeft(icon);
    }
    icons_.clear();
    xcb_flush(connection_);
}

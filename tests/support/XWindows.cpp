/*
 * Looks at and changes the windows of an X server over one xcb connection. Queries are
 * synchronous: a request is paired at once with its reply, and a failed one comes back as a null
 * pointer that callers turn into an empty result or skip. Lookups by process go through windowsOf,
 * which walks the tree down from the root; find and the two counts filter its list. Requests that
 * change something wait for no reply, so the methods that send them finish with a flush.
 */
#include "XWindows.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {
// xcb hands out replies allocated with malloc, so they must be released with free, not delete.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}
// How far below the root a window manager's frame holds the window it frames.
constexpr int kFrameDepth = 3;
} // namespace

XWindows::XWindows()
{
    // With null arguments xcb takes the server from DISPLAY, which must therefore be set before
    // this object is made. A failed connection is still an object to be disconnected, not a null
    // pointer; root_ then stays 0.
    conn_ = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(conn_))
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
}

XWindows::~XWindows()
{
    xcb_disconnect(conn_);
}

xcb_atom_t XWindows::atom(const char* name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means that the
    // request failed, not that the name is new.
    auto r = reply(xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, std::strlen(name), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> XWindows::childrenOf(xcb_window_t parent)
{
    // The server lists children from the bottom of the stack to the top, which gives windowsOf its
    // order. The ids are copied out before the reply that holds them is freed.
    auto tree = reply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, parent), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// Works in two passes: first it gathers the windows that carry any process id, noting which were
// found below a child of the root, then it keeps those of `pid` and reads their details.
std::vector<XWindows::Window> XWindows::windowsOf(qint64 pid)
{
    std::vector<Window> out;
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    const xcb_atom_t typeAtom = atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dockAtom = atom("_NET_WM_WINDOW_TYPE_DOCK");
    const auto pidOf = [&](xcb_window_t w) -> std::optional<uint32_t> {
        auto p = reply(
            xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        // The requested length of 1 counts 32-bit units, so a present id is exactly 4 bytes, while
        // a missing property has a value of length 0.
        if (!p || xcb_get_property_value_length(p.get()) != 4)
            return std::nullopt;
        return *static_cast<uint32_t*>(xcb_get_property_value(p.get()));
    };
    // Under a window manager a window stands in a frame of its making, a level or two
    // below the root, which carries no process id of its own.
    std::vector<std::pair<xcb_window_t, bool>> windows; // and whether it stands in a frame
    for (const xcb_window_t child : childrenOf(root_)) {
        if (pidOf(child)) {
            windows.emplace_back(child, false);
            continue;
        }
        // Searches one level at a time and stops descending at a window with a process id, so a
        // program's inner windows are not listed separately. For root > frame > holder > client,
        // the first round looks at the holder and the second finds the client.
        std::vector<xcb_window_t> level{child};
        for (int depth = 0; depth < kFrameDepth && !level.empty(); ++depth) {
            std::vector<xcb_window_t> below;
            for (const xcb_window_t w : level)
                for (const xcb_window_t inner : childrenOf(w)) {
                    if (pidOf(inner))
                        windows.emplace_back(inner, true);
                    else
                        below.push_back(inner);
                }
            level = std::move(below);
        }
    }
    for (const auto& [w, framed] : windows) {
        // An empty optional differs from every number, so a window that has vanished since the
        // first pass is dropped here too.
        if (pidOf(w) != static_cast<uint32_t>(pid))
            continue;
        auto name = reply(xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
        auto attrs = reply(xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr));
        auto geo = reply(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr));
        auto type =
            reply(xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, typeAtom, XCB_ATOM_ATOM, 0, 1), nullptr));
        // The window can be destroyed between these requests. Without attributes or geometry there
        // is nothing to report, whereas a missing title or type only leaves its field empty or
        // false.
        if (!attrs || !geo)
            continue;
        QPoint at(geo->x, geo->y);
        // Geometry is relative to the parent, which for a framed window is not the root, so its
        // origin is translated to root coordinates.
        if (framed) {
            auto onRoot = reply(
                xcb_translate_coordinates_reply(conn_, xcb_translate_coordinates(conn_, w, root_, 0, 0), nullptr));
            if (onRoot)
                at = QPoint(onRoot->dst_x, onRoot->dst_y);
        }
        // Viewable means that the window and all its ancestors are mapped, so a client inside an
        // unmapped frame counts as not mapped.
        Window win{w,
                   {},
                   QRect(at, QSize(geo->width, geo->height)),
                   attrs->map_state == XCB_MAP_STATE_VIEWABLE,
                   attrs->override_redirect != 0,
                   type && xcb_get_property_value_length(type.get()) == 4 &&
                       *static_cast<xcb_atom_t*>(xcb_get_property_value(type.get())) == dockAtom};
        // The property's bytes are not null-terminated, so the length has to be passed along.
        if (name)
            win.title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                                          xcb_get_property_value_length(name.get()));
        out.push_back(win);
    }
    return out;
}

std::optional<XWindows::Window> XWindows::find(qint64 pid, const QString& title)
{
    // The list runs bottom first, so of several windows with the same title the lowest one is
    // returned.
    for (const Window& w : windowsOf(pid))
        if (w.title == title)
            return w;
    return std::nullopt;
}

int XWindows::mappedCount(qint64 pid)
{
    int n = 0;
    for (const Window& w : windowsOf(pid))
        n += w.mapped ? 1 : 0;
    return n;
}

int XWindows::mappedUnmanagedCount(qint64 pid)
{
    int n = 0;
    for (const Window& w : windowsOf(pid))
        n += w.mapped && w.unmanaged ? 1 : 0;
    return n;
}

xcb_window_t XWindows::createDock(QRect geometry)
{
    return createHostWindow(geometry, "_NET_WM_WINDOW_TYPE_DOCK");
}

xcb_window_t XWindows::createDesktopWindow(QRect geometry)
{
    return createHostWindow(geometry, "_NET_WM_WINDOW_TYPE_DESKTOP");
}

xcb_window_t XWindows::createHostWindow(QRect g, const char* windowType)
{
    // The id is chosen on the client's side, so the requests below can use it without waiting for
    // the window to be created.
    const xcb_window_t w = xcb_generate_id(conn_);
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, root_, g.x(), g.y(), g.width(), g.height(), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t typeValue = atom(windowType);
    const uint32_t pid = static_cast<uint32_t>(getpid());
    // Type and process id are set before mapping, because a window manager reads the type when it
    // takes the window on. The process id is what lets windowsOf find the window under this
    // process.
    xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, type, XCB_ATOM_ATOM, 32, 1, &typeValue);
    xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_map_window(conn_, w);
    xcb_flush(conn_);
    return w;
}

bool XWindows::isMapped(xcb_window_t w)
{
    auto attrs = reply(xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr));
    // Unlike Window::mapped, this also holds for a mapped window whose ancestor is unmapped.
    return attrs && attrs->map_state != XCB_MAP_STATE_UNMAPPED;
}

std::optional<QColor> XWindows::wallpaperPixel(QPoint at)
{
    const xcb_atom_t prop = atom("_XROOTPMAP_ID");
    auto p =
        reply(xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, root_, prop, XCB_ATOM_PIXMAP, 0, 1), nullptr));
    if (!p || xcb_get_property_value_length(p.get()) != 4)
        return std::nullopt;
    const xcb_pixmap_t pixmap = *static_cast<xcb_pixmap_t*>(xcb_get_property_value(p.get()));
    // Reads a single pixel with all planes. A point outside the pixmap makes the request fail,
    // which ends in nullopt, as does a reply too short for the bytes read below.
    auto image = reply(xcb_get_image_reply(
        conn_, xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, at.x(), at.y(), 1, 1, ~0u), nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return std::nullopt;
    const uint8_t* d = xcb_get_image_data(image.get());
    return QColor(d[2], d[1], d[0]); // 24-bit depth, little-endian BGRX
}

QByteArray XWindows::screenPixels(QRect a)
{
    // An image of the root includes the visible parts of the windows above it. The rectangle must
    // lie within the screen, or the request fails and the result is empty.
    auto image = reply(xcb_get_image_reply(
        conn_, xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, a.x(), a.y(), a.width(), a.height(), ~0u),
        nullptr));
    if (!image)
        return {};
    return QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
                      xcb_get_image_data_length(image.get()));
}

std::vector<uint32_t> XWindows::property32(xcb_window_t window, const char* name, xcb_atom_t type)
{
    auto p =
        reply(xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, window, atom(name), type, 0, 1 << 20), nullptr));
    // A missing property is reported with format 0. One of another type than asked for comes
    // without a value, so it gives an empty list as well.
    if (!p || p->format != 32)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(p.get()));
    // The length is in bytes: 12 bytes make 3 values.
    return {data, data + xcb_get_property_value_length(p.get()) / 4};
}

void XWindows::setProperty32(xcb_window_t window, const char* name, xcb_atom_t type,
                             const std::vector<uint32_t>& values)
{
    xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, window, atom(name), type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
    xcb_flush(conn_);
}

xcb_window_t XWindows::client(const QString& title)
{
    for (const uint32_t w : property32(root_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
        auto name = reply(xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
        if (name && QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                                      xcb_get_property_value_length(name.get())) == title)
            return w;
    }
    return XCB_WINDOW_NONE;
}

xcb_window_t XWindows::topLevelUnderPointer()
{
    auto p = reply(xcb_query_pointer_reply(conn_, xcb_query_pointer(conn_, root_), nullptr));
    // The server names the root's direct child here, or none when the pointer is over the bare
    // root.
    return p ? p->child : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_window_t XWindows::topLevelOf(xcb_window_t window)
{
    // Climbs until the parent is the root. For a client directly in a frame, the first round moves
    // to the frame and the second returns it. The root itself has no parent, so asking for it
    // gives XCB_WINDOW_NONE.
    while (window != XCB_WINDOW_NONE) {
        auto tree = reply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, window), nullptr));
        if (!tree || tree->parent == root_)
            return tree ? window : xcb_window_t(XCB_WINDOW_NONE);
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

QRect XWindows::framedGeometry(xcb_window_t window)
{
    auto geo = reply(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, window), nullptr));
    auto at =
        reply(xcb_translate_coordinates_reply(conn_, xcb_translate_coordinates(conn_, window, root_, 0, 0), nullptr));
    if (!geo || !at)
        return {};
    const std::vector<uint32_t> frame = property32(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    const QRect client(at->dst_x, at->dst_y, geo->width, geo->height);
    if (frame.size() != 4)
        return client;
    // The extents come as left, right, top, bottom, but adjusted() takes left, top, right, bottom.
    // With extents 2, 2, 20, 4, a 300x200 client at (100, 100) becomes 304x224 at (98, 80).
    return client.adjusted(-int(frame[0]), -int(frame[2]), int(frame[1]), int(frame[3]));
}

void XWindows::askWindowManager(xcb_window_t window, const char* messageType, std::vector<uint32_t> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(messageType);
    // A format 32 message holds exactly five values: shorter data is padded with zeros, longer
    // data is cut. The vector is a copy, so the caller's stays as it was.
    data.resize(5);
    std::copy(data.begin(), data.end(), message.data.data32);
    // The event goes to the root, not to the window it concerns; these two masks deliver it to the
    // window manager, which selects them there.
    xcb_send_event(conn_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(conn_);
}

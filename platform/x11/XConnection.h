#pragma once
// A connection of our own to the X server named by $DISPLAY, independent of the
// one Qt may hold, with the few property helpers the x11 backends share.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::x11 {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
// xcb replies are malloc'ed by the library and freed by the caller.
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The server a display name names ("host:number", the screen left out), so that
// ":0" and ":0.0" are one; $DISPLAY when the name is empty.
std::string serverName(const std::string& display = {});

class XConnection {
public:
    // To the display named, or to $DISPLAY.
    explicit XConnection(const std::string& display = {});
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool ok() const { return connection_ && !xcb_connection_has_error(connection_); }
    xcb_connection_t* get() const { return connection_; }
    int screenNumber() const { return screenNumber_; }
    xcb_screen_t* screen() const { return screen_; }
    xcb_window_t root() const { return screen_ ? screen_->root : xcb_window_t{XCB_WINDOW_NONE}; }
    const std::string& server() const { return server_; } // as serverName() gives it

    // The atom of this name, created when missing. Atoms live as long as the server,
    // so each name is asked for once per connection.
    xcb_atom_t atom(const std::string& name);
    // Asks for all these names at once: one round trip instead of one per name.
    void internAtoms(const std::vector<std::string>& names);

    // A property in 32-bit format (atoms, windows, pixmaps, cardinals); empty when
    // the window lacks it or it has another type or format.
    std::vector<std::uint32_t> property32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    // The same, asked now and read later: requests sent before the first answer is
    // awaited cost one round trip together instead of one each.
    xcb_get_property_cookie_t askProperty32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    std::vector<std::uint32_t> property32(xcb_get_property_cookie_t asked, xcb_atom_t type);
    void setProperty32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                       const std::vector<std::uint32_t>& values);

    // Waits until the server has handled everything sent so far.
    void sync();

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    int screenNumber_ = 0;
    std::string server_;
    std::map<std::string, xcb_atom_t, std::less<>> atoms_;
};

// The connection held in `x`, opened on first use and opened again after the
// server dropped it; null while no server can be reached.
XConnection* ensureConnected(std::unique_ptr<XConnection>& x);

} // namespace platform::x11

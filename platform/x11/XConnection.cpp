#include "XConnection.h"

namespace platform::x11 {

std::string serverName(const std::string& display)
{
    const char* name = display.empty() ? nullptr : display.c_str();
    char* host = nullptr;
    int number = 0;
    // A given name that cannot be parsed stands for itself.
    if (!xcb_parse_display(name, &host, &number, nullptr))
        return name ? display : std::string(); // empty: no display at all
    // Leaving out the screen turns both ":0" and ":0.1" into ":0", as the host part is empty
    // there.
    std::string server = std::string(host) + ':' + std::to_string(number);
    std::free(host);
    return server;
}

XConnection::XConnection(const std::string& display) : server_(serverName(display))
{
    connection_ = xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber_);
    // Returning here leaves screen_ null, so root() gives XCB_WINDOW_NONE.
    if (xcb_connection_has_error(connection_))
        return;
    auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The screens can only be walked one by one. If the number lies past the last one, rem reaches
    // 0 and screen_ stays null.
    for (int i = 0; i < screenNumber_ && it.rem; ++i)
        xcb_screen_next(&it);
    screen_ = it.rem ? it.data : nullptr;
}

XConnection::~XConnection()
{
    // xcb_connect never returns null, even on failure, and must be disconnected.
    xcb_disconnect(connection_);
}

xcb_atom_t XConnection::atom(const std::string& name)
{
    if (const auto known = atoms_.find(name); known != atoms_.end())
        return known->second;
    internAtoms({name});
    const auto asked = atoms_.find(name);
    return asked == atoms_.end() ? xcb_atom_t{XCB_ATOM_NONE} : asked->second;
}

void XConnection::internAtoms(const std::vector<std::string>& names)
{
    std::vector<std::pair<const std::string*, xcb_intern_atom_cookie_t>> asked;
    for (const std::string& name : names)
        if (!atoms_.contains(name))
            asked.emplace_back(&name,
                               xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    for (const auto& [name, cookie] : asked) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookie, nullptr));
        // A failed request is asked again next time rather than kept as no atom.
        if (reply)
            atoms_.emplace(*name, reply->atom);
    }
}

std::vector<std::uint32_t> XConnection::property32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    return property32(askProperty32(window, property, type), type);
}

xcb_get_property_cookie_t XConnection::askProperty32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The length counts units of four bytes, so this limit fetches the whole property in one
    // answer.
    return xcb_get_property(connection_, 0, window, property, type, 0, UINT32_MAX / 4);
}

std::vector<std::uint32_t> XConnection::property32(xcb_get_property_cookie_t asked, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, asked, nullptr));
    // A property the window lacks comes back with type none and format 0, so it is caught here
    // too.
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

void XConnection::setProperty32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                const std::vector<std::uint32_t>& values)
{
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

void XConnection::sync()
{
    // The focus itself is of no interest. The server handles a connection's requests in order, so
    // this answer proves that the earlier ones are done.
    Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

XConnection* ensureConnected(std::unique_ptr<XConnection>& x)
{
    // Reconnecting destroys the old object, so callers should fetch the pointer anew for each
    // operation instead of keeping it.
    if (!x || !x->ok())
        x = std::make_unique<XConnection>();
    return x->ok() && x->screen() ? x.get() : nullptr;
}

} // namespace platform::x11

#include "../DisplayClaim.h"
#include "DisplayClaim.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <unistd.h>

namespace platform::x11 {

namespace {

constexpr std::size_t kHostNameBytes = 256;

std::string selectionName(const XConnection& x)
{
    return "_BRAMBLEDEN_S" + std::to_string(x.screenNumber());
}

std::string thisMachine()
{
    std::array<char, kHostNameBytes> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return name.data();
}

std::string machineOf(XConnection& x, xcb_window_t window)
{
    Reply<xcb_get_property_reply_t> machine(xcb_get_property_reply(
        x.get(),
        xcb_get_property(x.get(), 0, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 0, kHostNameBytes / 4),
        nullptr));
    if (!machine)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(machine.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(machine.get()))};
}

// The desktop that holds the selection, by its process id; none when nobody holds
// it, or when its holder is a process of this machine that has ended (the server
// lets a dead client's selections go a moment later).
std::optional<std::uint32_t> holderOf(XConnection& x, xcb_atom_t selection)
{
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(x.get(), xcb_get_selection_owner(x.get(), selection), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    const std::vector<std::uint32_t> pid = x.property32(owner->owner, x.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    if (pid.size() != 1)
        return 0; // a holder that does not say who it is
    const bool ended = kill(static_cast<pid_t>(pid[0]), 0) != 0 && errno == ESRCH;
    if (ended && machineOf(x, owner->owner) == thisMachine())
        return std::nullopt;
    return pid[0];
}

// Holds the selection through a window of its own on a connection of its own, for
// as long as it lives; the server lets the selection go with the connection, also
// when the desktop dies.
class SelectionClaim final : public DisplayClaim {
public:
    // False when another desktop holds the selection.
    bool claim()
    {
        if (!x_.ok() || !x_.screen())
            return true; // no display: nothing to claim, and nobody to claim it from
        const xcb_atom_t selection = x_.atom(selectionName(x_));
        const xcb_window_t window = xcb_generate_id(x_.get());
        // Never mapped; it only names the owner, and the owner's process.
        xcb_create_window(x_.get(), XCB_COPY_FROM_PARENT, window, x_.root(), -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        x_.setProperty32(window, x_.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, {static_cast<std::uint32_t>(getpid())});
        const std::string machine = thisMachine();
        xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(machine.size()), machine.data());
        // Asked and taken in one go: of two desktops started at once, one gets it.
        xcb_grab_server(x_.get());
        const bool unclaimed = !holderOf(x_, selection);
        if (unclaimed)
            xcb_set_selection_owner(x_.get(), window, selection, XCB_CURRENT_TIME);
        xcb_ungrab_server(x_.get());
        if (unclaimed)
            announce(window, selection);
        x_.sync();
        return unclaimed;
    }

private:
    // A manager selection is announced on the root window (ICCCM 2.8).
    void announce(xcb_window_t window, xcb_atom_t selection)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = x_.root();
        message.type = x_.atom("MANAGER");
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = selection;
        message.data.data32[2] = window;
        xcb_send_event(x_.get(), 0, x_.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }

    XConnection x_;
};

} // namespace

bool claimedByAnother(XConnection& x, pid_t desktop)
{
    // The server may not have heard yet that the desktop's own connection is gone.
    const std::optional<std::uint32_t> holder = holderOf(x, x.atom(selectionName(x)));
    return holder && *holder != static_cast<std::uint32_t>(desktop);
}

} // namespace platform::x11

namespace platform {

std::unique_ptr<DisplayClaim> claimDisplay()
{
    auto claim = std::make_unique<x11::SelectionClaim>();
    if (!claim->claim())
        return nullptr;
    return claim;
}

} // namespace platform

#include "X11OtherWindows.h"

#include <QString>

#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace platform::x11 {

namespace {
// The icon size the taskbar draws; a window's icon nearest it is taken.
constexpr std::uint32_t kGlyphSize = 16;
constexpr std::uint32_t kLongestIcon = 512; // pixels across; larger ones are passed over
constexpr std::uint32_t kIconicState = 3;   // ICCCM's WM_STATE and WM_CHANGE_STATE
constexpr std::uint32_t kFromPager = 2;     // _NET_ACTIVE_WINDOW's source: a user's request
constexpr std::uint32_t kLongestTitle = 4096;

using Values = std::vector<std::uint32_t>;

bool holds(const Values& values, xcb_atom_t atom)
{
    return std::ranges::find(values, atom) != values.end();
}

// An 8-bit property as bytes, and its type.
std::pair<std::string, xcb_atom_t> bytesOf(xcb_connection_t* c, xcb_get_property_cookie_t asked)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, asked, nullptr));
    if (!reply || reply->format != 8)
        return {};
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))), reply->type};
}

// Of two icon sides, the one nearer the glyph: the smaller of those at least its
// size, else the larger.
bool nearerTheGlyph(std::uint32_t side, std::uint32_t than)
{
    if ((side >= kGlyphSize) != (than >= kGlyphSize))
        return side >= kGlyphSize;
    return side >= kGlyphSize ? side < than : side > than;
}

// _NET_WM_ICON holds icons one after the other, each its width, its height and its
// pixels; a damaged one ends the list.
void takeIcon(const Values& icons, OtherWindow& into)
{
    std::size_t best = icons.size();
    for (std::size_t at = 0; at + 2 <= icons.size();) {
        const std::uint32_t w = icons[at];
        const std::uint32_t h = icons[at + 1];
        if (w == 0 || h == 0 || w > kLongestIcon || h > kLongestIcon || icons.size() - at - 2 < std::size_t{w} * h)
            break;
        if (best == icons.size() || nearerTheGlyph(std::min(w, h), std::min(icons[best], icons[best + 1])))
            best = at;
        at += 2 + std::size_t{w} * h;
    }
    if (best == icons.size())
        return;
    into.iconWidth = static_cast<int>(icons[best]);
    into.iconHeight = static_cast<int>(icons[best + 1]);
    const auto first = icons.begin() + static_cast<std::ptrdiff_t>(best + 2);
    into.icon.assign(first, first + static_cast<std::ptrdiff_t>(std::size_t{icons[best]} * icons[best + 1]));
}
} // namespace

X11OtherWindows::~X11OtherWindows()
{
    {
        const std::lock_guard lock(state_);
        ending_ = true;
        if (ready_) {
            xcb_client_message_event_t wake{};
            wake.response_type = XCB_CLIENT_MESSAGE;
            wake.format = 32;
            wake.window = wakeWindow_;
            wake.type = XCB_ATOM_NOTICE;
            xcb_send_event(x_->get(), 0, wakeWindow_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&wake));
            xcb_flush(x_->get());
        }
    }
    // watcher_ goes next and waits for the watching.
}

void X11OtherWindows::watch(Changed changed)
{
    if (std::exchange(watching_, true))
        return;
    changed_ = std::move(changed);
    watcher_.start([this](const OffThreadWork::Task& task) { run(task); });
}

void X11OtherWindows::run(const OffThreadWork::Task& task)
{
    if (setUp())
        follow(task);
}

bool X11OtherWindows::setUp()
{
    auto x = std::make_unique<XConnection>();
    if (!x->ok() || !x->screen())
        return false;
    x->internAtoms({"_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW", "_NET_WM_NAME", "UTF8_STRING", "_NET_WM_ICON",
                    "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_WINDOW_TYPE",
                    "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_PID", "WM_STATE", "WM_CHANGE_STATE"});
    const Atoms atoms{x->atom("_NET_CLIENT_LIST"),     x->atom("_NET_ACTIVE_WINDOW"),
                      x->atom("_NET_WM_NAME"),         x->atom("UTF8_STRING"),
                      x->atom("_NET_WM_ICON"),         x->atom("_NET_WM_STATE"),
                      x->atom("_NET_WM_STATE_HIDDEN"), x->atom("_NET_WM_STATE_SKIP_TASKBAR"),
                      x->atom("_NET_WM_WINDOW_TYPE"),  x->atom("_NET_WM_WINDOW_TYPE_NORMAL"),
                      x->atom("_NET_WM_PID"),          x->atom("WM_STATE"),
                      x->atom("WM_CHANGE_STATE")};
    const xcb_window_t wake = xcb_generate_id(x->get());
    xcb_create_window(x->get(), XCB_COPY_FROM_PARENT, wake, x->root(), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x->get(), x->root(), XCB_CW_EVENT_MASK, &rootEvents);
    x->sync();
    const std::lock_guard lock(state_);
    if (ending_)
        return false;
    x_ = std::move(x);
    atoms_ = atoms;
    wakeWindow_ = wake;
    ready_ = true;
    return true;
}

void X11OtherWindows::follow(const OffThreadWork::Task& task)
{
    xcb_connection_t* c = x_->get();
    readClientList();
    readActive();
    handOver(task);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        bool ending = false;
        bool clientsChanged = false;
        bool activeChanged = false;
        std::map<xcb_window_t, bool> changed; // the windows to read again, and whether their icon too
        do {
            const auto type = event->response_type & ~0x80;
            if (type == XCB_CLIENT_MESSAGE)
                ending = ending || reinterpret_cast<xcb_client_message_event_t*>(event)->window == wakeWindow_;
            else if (type == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (notify->window == x_->root()) {
                    clientsChanged = clientsChanged || notify->atom == atoms_.clientList;
                    activeChanged = activeChanged || notify->atom == atoms_.activeWindow;
                } else if (watched_.contains(notify->window)) {
                    const xcb_atom_t a = notify->atom;
                    if (a == atoms_.wmIcon)
                        changed[notify->window] = true;
                    else if (a == atoms_.wmName || a == XCB_ATOM_WM_NAME || a == atoms_.wmState ||
                             a == atoms_.iccmState || a == atoms_.windowType)
                        changed.try_emplace(notify->window, false);
                }
            }
            std::free(event);
        } while (!ending && (event = xcb_poll_for_event(c)));
        if (ending)
            return;
        if (clientsChanged)
            readClientList();
        for (const auto& [window, withIcon] : changed) {
            if (!watched_.contains(window))
                continue;
            OtherWindow read = listed_.contains(window) ? listed_[window] : OtherWindow{};
            if (readWindow(window, read, withIcon || !listed_.contains(window)))
                listed_[window] = std::move(read);
            else
                listed_.erase(window);
        }
        if (activeChanged)
            readActive();
        handOver(task);
    }
}

void X11OtherWindows::readClientList()
{
    xcb_connection_t* c = x_->get();
    clients_.clear();
    for (std::uint32_t w : x_->property32(x_->root(), atoms_.clientList, XCB_ATOM_WINDOW))
        clients_.push_back(w);
    for (auto it = watched_.begin(); it != watched_.end();) {
        if (std::ranges::find(clients_, *it) != clients_.end()) {
            ++it;
            continue;
        }
        const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT; // may be gone already: the error is let be
        xcb_change_window_attributes(c, *it, XCB_CW_EVENT_MASK, &none);
        listed_.erase(*it);
        it = watched_.erase(it);
    }
    for (xcb_window_t w : clients_) {
        if (watched_.contains(w))
            continue;
        // Asked for before the first read, so that no change between them is missed.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &events);
        watched_.insert(w);
        OtherWindow read;
        if (readWindow(w, read, true))
            listed_[w] = std::move(read);
    }
}

bool X11OtherWindows::readWindow(xcb_window_t window, OtherWindow& into, bool withIcon)
{
    xcb_connection_t* c = x_->get();
    const auto ask = [&](xcb_atom_t property, xcb_atom_t type, std::uint32_t longest) {
        return xcb_get_property(c, 0, window, property, type, 0, longest);
    };
    const auto attributesAsked = xcb_get_window_attributes(c, window);
    const auto pidAsked = ask(atoms_.wmPid, XCB_ATOM_CARDINAL, 1);
    const auto typeAsked = ask(atoms_.windowType, XCB_ATOM_ATOM, UINT32_MAX / 4);
    const auto stateAsked = ask(atoms_.wmState, XCB_ATOM_ATOM, UINT32_MAX / 4);
    const auto iccmAsked = ask(atoms_.iccmState, atoms_.iccmState, 2);
    const auto netNameAsked = ask(atoms_.wmName, atoms_.utf8String, kLongestTitle / 4);
    const auto nameAsked = ask(XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, kLongestTitle / 4);
    const auto iconAsked = ask(atoms_.wmIcon, XCB_ATOM_CARDINAL, withIcon ? UINT32_MAX / 4 : 0);

    // Without attributes the window is gone, and its properties read as missing.
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, attributesAsked, nullptr));
    const Values pid = x_->property32(pidAsked, XCB_ATOM_CARDINAL);
    const Values types = x_->property32(typeAsked, XCB_ATOM_ATOM);
    const Values states = x_->property32(stateAsked, XCB_ATOM_ATOM);
    const Values iccm = x_->property32(iccmAsked, atoms_.iccmState);
    const auto [netName, netNameType] = bytesOf(c, netNameAsked);
    const auto [name, nameType] = bytesOf(c, nameAsked);
    const Values icons = x_->property32(iconAsked, XCB_ATOM_CARDINAL);

    const bool ours = !pid.empty() && pid.front() == static_cast<std::uint32_t>(::getpid());
    const bool normal = types.empty() || holds(types, atoms_.typeNormal);
    if (!attributes || ours || !normal || holds(states, atoms_.stateSkipTaskbar))
        return false;
    into.id = window;
    into.minimized = holds(states, atoms_.stateHidden) || (!iccm.empty() && iccm.front() == kIconicState);
    // WM_NAME is Latin-1 unless it says it is UTF-8; compound text is read as Latin-1.
    into.title = !netName.empty() ? netName
                 : nameType == atoms_.utf8String
                     ? name
                     : QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toStdString();
    if (withIcon) {
        into.icon.clear();
        into.iconWidth = into.iconHeight = 0;
        takeIcon(icons, into);
    }
    return true;
}

void X11OtherWindows::readActive()
{
    const Values active = x_->property32(x_->root(), atoms_.activeWindow, XCB_ATOM_WINDOW);
    active_ = active.empty() ? xcb_window_t{XCB_WINDOW_NONE} : active.front();
}

void X11OtherWindows::handOver(const OffThreadWork::Task& task)
{
    std::vector<OtherWindow> list;
    for (xcb_window_t w : clients_)
        if (const auto it = listed_.find(w); it != listed_.end()) {
            list.push_back(it->second);
            list.back().active = w == active_;
        }
    if (list == handedOver_)
        return;
    handedOver_ = list;
    task.post(
        [this, list = std::make_shared<std::vector<OtherWindow>>(std::move(list))] { changed_(std::move(*list)); });
}

void X11OtherWindows::sendToManager(xcb_window_t window, xcb_atom_t Atoms::*type, std::uint32_t first,
                                    std::uint32_t second)
{
    const std::lock_guard lock(state_);
    if (!ready_)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms_.*type;
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    xcb_send_event(x_->get(), 0, x_->root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x_->get());
}

void X11OtherWindows::activate(WindowHandle window)
{
    sendToManager(static_cast<xcb_window_t>(window), &Atoms::activeWindow, kFromPager, XCB_CURRENT_TIME);
}

void X11OtherWindows::minimize(WindowHandle window)
{
    sendToManager(static_cast<xcb_window_t>(window), &Atoms::changeState, kIconicState, 0);
}

} // namespace platform::x11

#include "X11Backends.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>

namespace platform::x11 {

namespace {
constexpr std::uint8_t kEventTypeBits = 0x7f; // the top bit marks events sent by clients
} // namespace

X11GlobalKeys::~X11GlobalKeys()
{
    // Without the application Qt's connection is gone, and the grabs with it.
    if (!connection_ || !qGuiApp)
        return;
    qGuiApp->removeNativeEventFilter(this);
    for (const Grabbed& grabbed : grabbed_)
        ungrabOnServer(grabbed);
    xcb_flush(connection_);
}

bool X11GlobalKeys::connect()
{
    if (connection_)
        return true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) {
        if (!std::exchange(noServerSaid_, true))
            std::cerr << "brambleden: the desktop does not run on an X server; its global keys are not grabbed\n";
        return false;
    }
    connection_ = x11->connection();
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    keyboard_ = KeyboardMap::read(connection_);
    qGuiApp->installNativeEventFilter(this);
    return true;
}

bool X11GlobalKeys::grab(KeyChord chord, Pressed pressed)
{
    if (!connect())
        return false;
    for (Grabbed& grabbed : grabbed_)
        if (grabbed.chord == chord) {
            grabbed.pressed = std::move(pressed);
            return grabbed.keycode && !grabbed.taken;
        }
    Grabbed& grabbed = grabbed_.emplace_back(Grabbed{.chord = chord, .pressed = std::move(pressed)});
    grabOnServer(grabbed);
    if (grabbed.taken)
        reportChordTaken(chord);
    return grabbed.keycode && !grabbed.taken;
}

void X11GlobalKeys::grabOnServer(Grabbed& grabbed)
{
    grabbed.keycode = keyboard_.keycodeOf(keySymbolOf(grabbed.chord.key));
    grabbed.state = keyboard_.maskOf(grabbed.chord.modifiers);
    grabbed.down = false;
    grabbed.taken = false;
    if (!grabbed.keycode)
        return; // nobody can press it, so nobody holds it
    std::vector<xcb_void_cookie_t> asked;
    // Reported on the root window even over our own windows, so that the filter
    // sees every press.
    constexpr std::uint8_t kOwnerEvents = 0;
    for (std::uint16_t locks : keyboard_.lockCombinations())
        asked.push_back(xcb_grab_key_checked(connection_, kOwnerEvents, root_,
                                             static_cast<std::uint16_t>(grabbed.state | locks), grabbed.keycode,
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    // The lock states that were not refused stay grabbed: with those the chord
    // is still ours.
    for (const xcb_void_cookie_t& cookie : asked) {
        Reply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
        grabbed.taken = grabbed.taken || (error && error->error_code == XCB_ACCESS);
    }
}

void X11GlobalKeys::ungrabOnServer(const Grabbed& grabbed)
{
    if (!grabbed.keycode)
        return;
    for (std::uint16_t locks : keyboard_.lockCombinations())
        xcb_ungrab_key(connection_, grabbed.keycode, root_, static_cast<std::uint16_t>(grabbed.state | locks));
}

void X11GlobalKeys::keyboardChanged()
{
    for (const Grabbed& grabbed : grabbed_)
        ungrabOnServer(grabbed);
    keyboard_ = KeyboardMap::read(connection_);
    // Quietly: whatever was taken by others was said at the first grab.
    for (Grabbed& grabbed : grabbed_)
        grabOnServer(grabbed);
}

void X11GlobalKeys::keyPressed(const xcb_key_press_event_t& event)
{
    const bool repeat = event.detail == lastReleasedKey_ && event.time == lastReleaseTime_;
    const std::uint16_t state = event.state & keyboard_.chordBits();
    for (Grabbed& grabbed : grabbed_) {
        if (grabbed.keycode != event.detail || grabbed.state != state)
            continue;
        if (std::exchange(grabbed.down, true) || repeat)
            continue;
        // From the event loop: what it does may show windows, or an error box of its own.
        QMetaObject::invokeMethod(&presses_, Pressed(grabbed.pressed), Qt::QueuedConnection);
    }
}

void X11GlobalKeys::keyReleased(const xcb_key_release_event_t& event)
{
    lastReleasedKey_ = event.detail;
    lastReleaseTime_ = event.time;
    for (Grabbed& grabbed : grabbed_)
        if (grabbed.keycode == event.detail)
            grabbed.down = false;
}

bool X11GlobalKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & kEventTypeBits) {
    case XCB_KEY_PRESS:
        if (const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event); press->event == root_)
            keyPressed(*press);
        break;
    case XCB_KEY_RELEASE:
        if (const auto* release = reinterpret_cast<const xcb_key_release_event_t*>(event); release->event == root_)
            keyReleased(*release);
        break;
    case XCB_MAPPING_NOTIFY:
        if (reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request != XCB_MAPPING_POINTER)
            keyboardChanged();
        break;
    default:
        break;
    }
    // Qt handles them too: it learns the time stamp and its own keymap.
    return false;
}

} // namespace platform::x11

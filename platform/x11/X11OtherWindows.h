#pragma once
// Other programs' windows on X, as the window manager lists them (EWMH): the normal
// windows of _NET_CLIENT_LIST that are not ours nor asked to be left out of a
// taskbar, titled by _NET_WM_NAME or else WM_NAME, with their _NET_WM_ICON. One
// piece of serial work, running for as long as it watches, waits for the server's
// PropertyNotify events on the root window and on every listed window, on a
// connection of its own, and hands each new list to the event loop of the thread
// this was made on, the one that watches.
#include "../OtherWindows.h"
#include "XConnection.h"
#include "base/core/OffThreadWork.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace platform::x11 {

class X11OtherWindows : public OtherWindows {
public:
    X11OtherWindows() = default;
    ~X11OtherWindows() override; // wakes the watching and waits for it
    X11OtherWindows(const X11OtherWindows&) = delete;
    X11OtherWindows& operator=(const X11OtherWindows&) = delete;

    void watch(Changed changed) override;
    // Through the window manager: _NET_ACTIVE_WINDOW as a pager asks it, and
    // WM_CHANGE_STATE to the iconic state.
    void activate(WindowHandle window) override;
    void minimize(WindowHandle window) override;

private:
    struct Atoms {
        xcb_atom_t clientList, activeWindow, wmName, utf8String, wmIcon, wmState, stateHidden, stateSkipTaskbar,
            windowType, typeNormal, wmPid, iccmState, changeState;
    };
    void run(const OffThreadWork::Task& task);
    // Connects, and asks for the root window's property changes; false when no
    // server can be reached or the backend is ending.
    bool setUp();
    // Waits for the server's news until the backend ends or the server goes.
    void follow(const OffThreadWork::Task& task);
    // Reads the client list again: new windows are watched and read whole.
    void readClientList();
    // Reads what the window's properties say now, the icon too if `withIcon`; false
    // when it is not one to list.
    bool readWindow(xcb_window_t window, OtherWindow& into, bool withIcon);
    void readActive();
    void handOver(const OffThreadWork::Task& task);
    // A client message to the window manager about `window`, of the type `type` names.
    void sendToManager(xcb_window_t window, xcb_atom_t Atoms::*type, std::uint32_t first, std::uint32_t second);

    std::unique_ptr<XConnection> x_; // the thread's; requests from the other thread go on it too
    Atoms atoms_{};
    xcb_window_t wakeWindow_ = XCB_WINDOW_NONE; // a message to it ends the watching
    std::mutex state_;                          // guards the two below
    bool ready_ = false;                        // x_, atoms_ and wakeWindow_ are set
    bool ending_ = false;
    bool watching_ = false;
    Changed changed_;

    // The watching work's own, oldest first.
    std::vector<xcb_window_t> clients_;
    std::map<xcb_window_t, OtherWindow> listed_; // the windows to list, by id
    std::set<xcb_window_t> watched_;             // every client we asked for its property changes
    xcb_window_t active_ = XCB_WINDOW_NONE;
    std::vector<OtherWindow> handedOver_; // the last list given

    // Last, so that it goes first: the watching ends before what it uses, and the
    // lists still waiting for the event loop are dropped.
    OffThreadWork watcher_{OffThreadWork::Order::Serial};
};

} // namespace platform::x11

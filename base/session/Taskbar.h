#pragma once
// The taskbar list: the windows whose buttons the bottom panel shows, oldest first.
// The bottom panel lays the buttons out from it; the frame and minimize-all add to
// it, the buttons remove from it. After the desktop's own minimized windows come the
// windows of the host's other programs, as the host lists them.
#include "WindowId.h"
#include "platform/OtherWindows.h"

#include <QObject>

#include <vector>

class Taskbar : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlots = 22;

    // Appends the window. A window already listed stays where it is, and a full
    // list takes no more.
    void add(WindowId window);
    // Takes the window out; the ones after it move one slot to the left.
    void remove(WindowId window);

    const std::vector<WindowId>& windows() const { return windows_; }
    // The window's slot, or -1 when it is not listed.
    int slotOf(WindowId window) const;

    // Lists the host's other windows from now on, as they change.
    void follow(platform::OtherWindows& host);
    void setOtherWindows(std::vector<platform::OtherWindow> windows);
    const std::vector<platform::OtherWindow>& otherWindows() const { return others_; }
    // The listed one of that id, or null.
    const platform::OtherWindow* otherWindow(platform::WindowHandle id) const;

signals:
    void changed();

private:
    std::vector<WindowId> windows_;
    std::vector<platform::OtherWindow> others_;
};

#pragma once
// The taskbar list: the windows whose buttons the bottom panel shows, oldest first.
// The bottom panel lays the buttons out from it; the frame and minimize-all add to
// it, the buttons remove from it.
#include "WindowId.h"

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

signals:
    void changed();

private:
    std::vector<WindowId> windows_;
};

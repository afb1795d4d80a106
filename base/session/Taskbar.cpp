#include "Taskbar.h"

#include <algorithm>

int Taskbar::slotOf(WindowId window) const
{
    const auto it = std::ranges::find(windows_, window);
    return it == windows_.end() ? -1 : static_cast<int>(it - windows_.begin());
}

void Taskbar::add(WindowId window)
{
    // With 22 windows listed, a further one is dropped without a signal.
    if (slotOf(window) >= 0 || static_cast<int>(windows_.size()) >= kSlots)
        return;
    windows_.push_back(window);
    emit changed();
}

void Taskbar::remove(WindowId window)
{
    const int slot = slotOf(window);
    if (slot < 0)
        return;
    windows_.erase(windows_.begin() + slot);
    emit changed();
}

void Taskbar::follow(platform::OtherWindows& host)
{
    host.watch([this](std::vector<platform::OtherWindow> windows) { setOtherWindows(std::move(windows)); });
}

void Taskbar::setOtherWindows(std::vector<platform::OtherWindow> windows)
{
    if (windows == others_)
        return;
    others_ = std::move(windows);
    emit changed();
}

const platform::OtherWindow* Taskbar::otherWindow(platform::WindowHandle id) const
{
    const auto it = std::ranges::find(others_, id, &platform::OtherWindow::id);
    return it == others_.end() ? nullptr : &*it;
}

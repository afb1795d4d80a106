#pragma once
// The host's windows of other programs, as a taskbar lists them: watched while they
// come, change and go, and activated or minimized at the user's word.
#include "WindowEffects.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct OtherWindow {
    WindowHandle id = 0;
    std::string title; // UTF-8
    bool minimized = false;
    bool active = false; // the one the window manager gave the focus
    // The window's own icon, the one nearest the taskbar's glyph size: iconWidth x
    // iconHeight pixels of 0xAARRGGBB, row by row; empty when it has none.
    int iconWidth = 0;
    int iconHeight = 0;
    std::vector<std::uint32_t> icon;

    bool operator==(const OtherWindow&) const = default;
};

class OtherWindows {
public:
    // The whole list, oldest window first.
    using Changed = std::function<void(std::vector<OtherWindow>)>;

    virtual ~OtherWindows() = default;
    // Starts watching: `changed` gets the list soon after, and again whenever a
    // window comes or goes, or one's title, icon, minimized or active state changes.
    // It is called on the thread that called watch(), from its event loop; the
    // waiting for the host's news is done elsewhere.
    virtual void watch(Changed changed) = 0;
    // Raises the window and gives it the focus, bringing it back if minimized.
    virtual void activate(WindowHandle window) = 0;
    virtual void minimize(WindowHandle window) = 0;
};

} // namespace platform

#pragma once
// Translucency of our own top-level windows, used by the fade-in and fade-out.
#include <cstdint>

namespace platform {

using WindowHandle = std::uintptr_t; // the native id of a top-level window

class WindowEffects {
public:
    virtual ~WindowEffects() = default;
    // Whether the host can show translucent (layered) windows at all.
    virtual bool layeredWindowsAvailable() = 0;
    // Opacity 0 (invisible) to 255 (opaque). Does nothing without layered windows.
    virtual void setOpacity(WindowHandle window, int alpha) = 0;
    // The pause between two fade steps; blocks the calling thread.
    virtual void pause(int milliseconds) = 0;
};

} // namespace platform

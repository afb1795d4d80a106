#pragma once
// How our own top-level windows show on the host: their translucency, used by the
// fade-in and fade-out, and the kind of window the panels are.
#include <cstdint>

namespace platform {

using WindowHandle = std::uintptr_t; // the native id of a top-level window

// The edge of the screen a panel lies along.
enum class ScreenEdge {
    Top,
    Bottom,
};

class WindowEffects {
public:
    virtual ~WindowEffects() = default;
    // Whether the host can show translucent (layered) windows at all.
    virtual bool layeredWindowsAvailable() = 0;
    // Opacity 0 (invisible) to 255 (opaque). Does nothing without layered windows.
    virtual void setOpacity(WindowHandle window, int alpha) = 0;
    // The pause between two fade steps; blocks the calling thread.
    virtual void pause(int milliseconds) = 0;
    // Tells the window manager that this window, made but not yet shown, is a panel
    // along `edge`: kept above the others, never given the focus by the manager, left
    // out of its window lists, and the strip it covers along that edge reserved, so
    // that windows the manager places or maximizes leave it free. A window manager
    // reads a window's kind when it first maps it; the strip is the window's
    // geometry when this is called, and a call after a move reserves the new one.
    virtual void markAsPanel(WindowHandle window, ScreenEdge edge) = 0;
    // Tells the window manager that this window, made but not yet shown, is a
    // notification's popup: shown above the others without taking the focus.
    virtual void markAsNotification(WindowHandle window) = 0;
};

} // namespace platform

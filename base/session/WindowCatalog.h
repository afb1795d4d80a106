#pragma once
// What sets the framed windows apart from each other: one row per window, in the
// order of WindowId. The frame, the taskbar, minimize-all and the menus all read
// this one table.
#include "WindowId.h"

#include <QFlags>
#include <QRect>

#include <array>
#include <vector>

// The strips a window has besides its title strip.
enum class Strip {
    None = 0,
    Toolbar = 1, // under the title strip
    Status = 2,  // at the bottom
};
Q_DECLARE_FLAGS(Strips, Strip)
Q_DECLARE_OPERATORS_FOR_FLAGS(Strips)

// What the title strip's enlarge button does.
enum class Enlarge { Nothing, EnlargesAndRestores };

enum class Background { Plain, White };

// Where the window stands when it is shown.
enum class Placement {
    Design,           // at its design place, or wherever it was moved since
    CentredWhenShown, // in the middle of the screen, whenever it is shown
};

// The label "Help" on the toolbar.
enum class HelpLink {
    None,
    Label,     // a label only: a click does nothing
    ShowsHelp, // a click shows the Help window
};

// How a window comes back on screen: with a fade-in, or at once.
enum class Showing { Plainly, WithFade };

// What minimizing a window does first: add its taskbar button, or fade it out.
enum class MinimizeShows { ButtonAfterFade, ButtonBeforeFade };

// What assistive tools announce the window as when it comes on screen.
enum class Announced { AsWindow, AsDialog };

// A window's button on the bottom panel's taskbar.
struct TaskbarEntry {
    const char* caption = nullptr;      // null: the window has no taskbar button
    const char* glyph = nullptr;        // art:: resource path
    int width = 0;                      // pixels
    int top = 0;                        // within the bottom panel
    Showing restore = Showing::Plainly; // how a click on the button shows the window
    MinimizeShows minimize = MinimizeShows::ButtonAfterFade;
    int minimizeAllRank = 0; // 1 is hidden first by minimize-all; 0: never
};

// The row of a window that minimizing cannot take to the taskbar.
inline constexpr TaskbarEntry kNoTaskbarButton{};

struct WindowRow {
    WindowId id;
    const char* name;  // object name
    const char* title; // null: no title labels (the shut-down dialog)
    QRect design;      // place and size at design time
    Enlarge enlarge;
    int titleLeft; // left of the white title at design size
    int shadowDx;  // the black shadow's offset from the white title
    Strips strips;
    Background background;
    Placement placement;
    HelpLink helpLink = HelpLink::None;
    int helpLeft = 0; // left of the toolbar label "Help"
    TaskbarEntry taskbar;
    Announced announced = Announced::AsWindow;
};

const WindowRow& windowRow(WindowId id);
const std::array<WindowRow, kFramedWindowCount>& windowCatalog();

// The windows minimize-all visits, in its order.
std::vector<WindowId> minimizeAllOrder();

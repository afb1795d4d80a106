#pragma once
// What sets the framed windows apart from each other: one row per window, in the
// order of WindowId. The frame, the taskbar, minimize-all and the menus all read
// this one table.
#include "WindowId.h"

#include <QFlags>
#include <QRect>

#include <array>
#include <span>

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

inline constexpr int kTaskbarButtonWidth = 75; // pixels, of most taskbar buttons

// A window's button on the bottom panel's taskbar.
struct TaskbarEntry {
    const char* caption = nullptr;       // null: the window has no taskbar button
    const char* glyph = nullptr;         // art:: resource path
    int width = kTaskbarButtonWidth;     // pixels
    int top = 0;                         // within the bottom panel
    Showing restore = Showing::WithFade; // how a click on the button shows the window
    MinimizeShows minimize = MinimizeShows::ButtonAfterFade;
};

// The row of a window that minimizing cannot take to the taskbar.
inline constexpr TaskbarEntry kNoTaskbarButton{.width = 0, .restore = Showing::Plainly};

// A window's row. The defaults make the most common window: a plain-sized one
// with a white inside, both strips, its title at the usual place, its own size
// kept, and no "Help" label; each row of the catalog says where its window differs.
struct WindowRow {
    WindowId id;
    const char* name;  // object name
    const char* title; // null: no title labels (the shut-down dialog)
    QRect design;      // place and size at design time
    Enlarge enlarge = Enlarge::Nothing;
    int titleLeft = 159; // left of the white title at design size
    int shadowDx = 1;    // the black shadow's offset from the white title
    Strips strips = Strip::Toolbar | Strip::Status;
    Background background = Background::White;
    Placement placement = Placement::Design;
    HelpLink helpLink = HelpLink::None;
    int helpLeft = 0; // left of the toolbar label "Help"
    TaskbarEntry taskbar;
    Announced announced = Announced::AsWindow;
};

const WindowRow& windowRow(WindowId id);
const std::array<WindowRow, kFramedWindowCount>& windowCatalog();

// The windows minimize-all visits, in its order: every window with a taskbar button.
std::span<const WindowId> minimizeAllOrder();

#pragma once
// What sets the framed windows apart from each other: one row per window, in the
// order of WindowId. The frame, the taskbar, minimize-all and the menus all read
// this one table.
#include "WindowId.h"

#include <QRect>

#include <array>
#include <vector>

// A window's button on the bottom panel's taskbar.
struct TaskbarEntry {
    const char* caption;  // null: the window has no taskbar button
    const char* glyph;    // its picture's name among the taskbar glyphs
    int width;            // pixels
    int top;              // within the bottom panel
    bool restoreFades;    // the button brings the window back with a fade-in
    bool addsBeforeFade;  // minimize shows the button before fading out
    int minimizeAllRank;  // 1 is hidden first by minimize-all; 0: never
};

struct WindowRow {
    WindowId id;
    const char* name;     // object name
    const char* title;    // null: no title labels (the shut-down dialog)
    QRect design;         // place and size at design time
    bool enlarges;        // the enlarge button enlarges and restores
    int titleLeft;        // left of the white title at design size
    int shadowDx;         // the black shadow's offset from the white title
    bool toolbar;         // has the toolbar strip under the title strip
    bool status;          // has the status strip at the bottom
    bool white;           // white background
    bool centred;         // centred on the screen whenever shown
    int helpLeft;         // left of the toolbar label "Help"; 0: none
    bool helpShowsHelp;   // "Help" shows the Help window
    TaskbarEntry taskbar;
};

const WindowRow& windowRow(WindowId id);
const std::array<WindowRow, kFramedWindowCount>& windowCatalog();

// The windows minimize-all visits, in its order.
std::vector<WindowId> minimizeAllOrder();

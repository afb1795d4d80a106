#pragma once
// What every menu holds: its place, its entries and what each entry does.
#include "base/session/WindowId.h"
#include "platform/ShellOpen.h"

#include <QPoint>

#include <variant>
#include <vector>

// A window to show, a submenu that opens under the pointer, or an office program.
using MenuTarget = std::variant<WindowId, MenuId, platform::OfficeProgram>;

enum class Placement {
    Cascade,       // at the cascade position, which then moves on
    CascadeNoWrap, // the same, but the top is never brought back to its start
    None,          // where the window is (or centred, for the windows designed so)
};

struct MenuEntry {
    const char* caption;
    const char* icon;     // its picture's name among the menu pictures
    MenuTarget target;
    Placement placement;
    bool fades;           // shown with a fade-in, else plainly
    bool iconHovers;      // the icon highlights the entry under the pointer
};

struct MenuTable {
    MenuId id;
    const char* name;      // object name
    QPoint place;
    MenuId title;          // the top panel's title made plain when an entry is chosen
    bool isSubmenu;        // choosing an entry also closes the Applications menu
    std::vector<MenuEntry> entries;
};

const MenuTable& menuTable(MenuId id);

// The caption's blanks keep the text clear of the entry's icon.
inline constexpr int kCaptionIndent = 20;

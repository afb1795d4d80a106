#pragma once
// What every menu holds: its place, its entries and what each entry does.
#include "base/session/WindowCatalog.h"
#include "platform/ShellOpen.h"

#include <QPoint>

#include <variant>
#include <vector>

// The installed applications' menu (InstalledMenu.h), which opens under the pointer.
struct InstalledPrograms {
    bool operator==(const InstalledPrograms&) const = default;
};

// A window to show, a submenu that opens under the pointer, an office program, or
// the installed applications.
using MenuTarget = std::variant<WindowId, MenuId, platform::OfficeProgram, InstalledPrograms>;

// Where a window chosen from a menu is shown.
enum class ShownAt {
    Cascade,       // at the cascade position, which then moves on
    CascadeNoWrap, // the same, but the top is never brought back to its start
    OwnPlace,      // where the window is (or centred, for the windows designed so)
};

// Whether the entry's icon, under the pointer, highlights the entry as its caption does.
enum class IconHover { Highlights, Still };

// A submenu's entry, once chosen, closes the Applications menu as well.
enum class MenuLevel { TopPanel, Submenu };

struct MenuEntry {
    const char* caption;
    const char* icon; // art:: resource path
    MenuTarget target;
    ShownAt shownAt;
    Showing shows; // how the chosen window comes on screen
    IconHover iconHover;
};

struct MenuTable {
    MenuId id;
    const char* name;    // object name
    const char* caption; // what assistive tools call it: its title's or entry's caption
    QPoint place;
    MenuId title; // the top panel's title made plain when an entry is chosen
    MenuLevel level;
    std::vector<MenuEntry> entries;
};

const MenuTable& menuTable(MenuId id);

// The caption's blanks keep the text clear of the entry's icon.
inline constexpr int kCaptionIndent = 20;

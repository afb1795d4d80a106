#pragma once
// What the keys of the windows that show icons ask for (folder windows, the Trash,
// the place windows), whichever key asked; each window does what applies to it.
#include "GridSelection.h"

#include <cstdint>
#include <optional>

enum class IconKey : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    Open,        // Enter
    Back,        // Backspace, Alt+Left
    Forward,     // Alt+Right
    PreviousRow, // Page Up, as "< Prev"
    NextRow,     // Page Down, as "Next >"
    FirstRow,    // Home
    LastRow,     // End
    Remove,      // Delete
    Rename,      // F2
    Copy,        // Ctrl+C
    Cut,         // Ctrl+X
    Paste,       // Ctrl+V
    NewFolder,   // Ctrl+Shift+N
    PathField,   // Ctrl+L
    Refresh,     // F5: lists the folder again
};

// The selection move of an arrow key; none for every other key.
constexpr std::optional<GridMove> gridMoveFor(IconKey key)
{
    switch (key) {
    case IconKey::Left:
        return GridMove::Left;
    case IconKey::Right:
        return GridMove::Right;
    case IconKey::Up:
        return GridMove::Up;
    case IconKey::Down:
        return GridMove::Down;
    default:
        return std::nullopt;
    }
}

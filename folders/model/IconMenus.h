#pragma once
// The two icon menus: a folder window's and the Trash's. Their rules are one
// (IconMenuRules); what differs is here. The Trash deletes for good instead of
// moving to the Trash, makes no folder, and shows its icon menu only from the
// first right press on an icon.
#include "IconMenuRules.h"

// The entries in their order, indexing their menu's table.
enum class FolderMenuEntry { Open, Copy, Cut, Paste, Rename, Remove, NewFolder };
enum class TrashMenuEntry { Open, Copy, Cut, Paste, Rename, Delete };

namespace icon_menus {
using enum EntryApplies;
inline constexpr IconMenuEntryRow kFolderEntries[] = {
    {.caption = "Open", .applies = OverEntry},          {.caption = "Copy", .applies = OverEntry},
    {.caption = "Cut", .applies = OverEntry},           {.caption = "Paste", .applies = Anywhere},
    {.caption = "Rename", .applies = OverEntry},        {.caption = "Remove", .applies = OverEntry},
    {.caption = "New folder", .applies = OverFreeArea},
};
inline constexpr IconMenuEntryRow kTrashEntries[] = {
    {.caption = "Apri", .applies = OverEntry},     {.caption = "Copia", .applies = OverEntry},
    {.caption = "Taglia", .applies = OverEntry},   {.caption = "Incolla", .applies = Anywhere},
    {.caption = "Rinomina", .applies = OverEntry}, {.caption = "Elimina", .applies = OverEntry},
};
} // namespace icon_menus

inline constexpr IconMenuLayout kFolderMenu{.entries = icon_menus::kFolderEntries,
                                            .madeAt = MenuMadeAt::FirstRightPress};
inline constexpr IconMenuLayout kTrashMenu{.entries = icon_menus::kTrashEntries, .madeAt = MenuMadeAt::FirstIconPress};

#pragma once
// The two icon menus: a folder window's and the Trash's. Their rules are one
// (IconMenuRules); what differs is here. The Trash deletes for good instead of
// moving to the Trash, makes no folder, and shows its icon menu only from the
// first right press on an icon. Each entry that a key chooses names its key: the
// key acts on the selected pair as the entry does on the pair pressed.
#include "IconMenuRules.h"

// The entries in their order, indexing their menu's table.
enum class FolderMenuEntry { Open, Copy, Cut, Paste, Rename, Remove, NewFolder };
enum class TrashMenuEntry { Open, Copy, Cut, Paste, Rename, Delete };

namespace icon_menus {
using enum EntryApplies;
inline constexpr IconMenuEntryRow kFolderEntries[] = {
    {.caption = "Open", .applies = OverEntry, .key = IconKey::Open},
    {.caption = "Copy", .applies = OverEntry, .key = IconKey::Copy},
    {.caption = "Cut", .applies = OverEntry, .key = IconKey::Cut},
    {.caption = "Paste", .applies = Anywhere, .key = IconKey::Paste},
    {.caption = "Rename", .applies = OverEntry, .key = IconKey::Rename},
    {.caption = "Remove", .applies = OverEntry, .key = IconKey::Remove},
    {.caption = "New folder", .applies = OverFreeArea, .key = IconKey::NewFolder},
};
inline constexpr IconMenuEntryRow kTrashEntries[] = {
    {.caption = "Apri", .applies = OverEntry, .key = IconKey::Open},
    {.caption = "Copia", .applies = OverEntry, .key = IconKey::Copy},
    {.caption = "Taglia", .applies = OverEntry, .key = IconKey::Cut},
    {.caption = "Incolla", .applies = Anywhere, .key = IconKey::Paste},
    {.caption = "Rinomina", .applies = OverEntry, .key = IconKey::Rename},
    {.caption = "Elimina", .applies = OverEntry, .key = IconKey::Remove},
};
} // namespace icon_menus

inline constexpr IconMenuLayout kFolderMenu{.entries = icon_menus::kFolderEntries,
                                            .madeAt = MenuMadeAt::FirstRightPress};
inline constexpr IconMenuLayout kTrashMenu{.entries = icon_menus::kTrashEntries, .madeAt = MenuMadeAt::FirstIconPress};

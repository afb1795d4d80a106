/*
 * Carries a rename from start(), which remembers the entry's real name and the listing number, to
 * finish(), which renames on disk before touching the grid.
 */
#include "EntryRename.h"

#include "FileTransfer.h"
#include "base/core/HostBytes.h"

#include <utility>

RenameField EntryRename::start(int i)
{
    const IconGrid& grid = navigator_.grid();
    const QString& caption = grid.pair(i).caption;
    pending_ = Pending{.pair = i, .name = caption, .listing = grid.listingNumber()};
    return {.position = grid.captionPos(i), .text = shownName(caption)};
}

bool EntryRename::active() const
{
    // Begun in listing 4 with 5 now shown, the index may mean another entry, so it no longer
    // counts.
    return pending_ && pending_->listing == navigator_.grid().listingNumber();
}

bool EntryRename::finish(const QString& newName)
{
    if (!active())
        return false;
    // Emptied before renameEntry() can throw, so a refused name leaves no rename active.
    const Pending rename = *std::exchange(pending_, std::nullopt);
    // The field shows a name's stray bytes as U+FFFD: left as shown, it is unchanged.
    if (newName == shownName(rename.name))
        return false;
    if (!renameEntry(navigator_.folderOnHost(), rename.name, newName))
        return false;
    navigator_.grid().renamePair(rename.pair, newName);
    return true;
}

/*
 * Remembers which icon pair the menu is aimed at and derives from it what the menu offers, picks
 * and transfers. Icon presses and keys go through aimAt(), which stores the pair with the grid's
 * listing number; target() checks both again at each read, so a new listing drops the target
 * without telling this object. Copy and Cut fill the shared clipboard, from which a Paste is
 * planned as a Transfer handed back to the caller.
 */
#include "IconMenuRules.h"

#include "base/core/TextFile.h"

IconMenuRules::IconMenuRules(const IconMenuLayout& layout, const ListedFolder& folder, FileClipboard& clipboard,
                             const ClaimedNames& claimed)
    : layout_(layout),
      folder_(folder),
      clipboard_(clipboard),
      claimed_(claimed)
{
}

void IconMenuRules::pressIcon(int i)
{
    made_ = true;
    aimAt(i);
}

void IconMenuRules::aimAt(std::optional<int> pair)
{
    target_.reset();
    if (pair && folder_.grid().inUse(*pair))
        target_ = Target{.pair = *pair, .listing = folder_.grid().listingNumber()};
}

// A key that no entry names leaves the earlier target as it was; a matching one replaces it, with
// none when nothing is selected.
std::optional<std::size_t> IconMenuRules::entryForKey(IconKey key, std::optional<int> selected)
{
    for (std::size_t i = 0; i < layout_.entries.size(); ++i) {
        if (layout_.entries[i].key == key) {
            aimAt(selected);
            return i;
        }
    }
    return std::nullopt;
}

void IconMenuRules::pressFreeArea()
{
    // Once made, the menu stays made, whatever is pressed later.
    made_ = made_ || layout_.madeAt == MenuMadeAt::FirstRightPress;
    target_.reset();
}

std::optional<int> IconMenuRules::target() const
{
    const IconGrid& grid = folder_.grid();
    if (target_ && target_->listing == grid.listingNumber() && grid.inUse(target_->pair))
        return target_->pair;
    return std::nullopt;
}

bool IconMenuRules::offeredAt(std::size_t entry) const
{
    switch (layout_.entries[entry].applies) {
    case EntryApplies::OverEntry:
        return target().has_value();
    case EntryApplies::Anywhere:
        return true;
    case EntryApplies::OverFreeArea:
        return !target();
    }
    return false;
}

void IconMenuRules::pick(bool cut)
{
    // Without a target the clipboard keeps its earlier pick.
    const std::optional<int> pair = target();
    if (!pair)
        return;
    // planPaste() tests `path` for an empty pick but transfers from `pathOnHost`, so both are
    // filled.
    clipboard_ = {
        .path = folder_.entryPath(*pair),
        .name = folder_.grid().pair(*pair).caption,
        .cut = cut,
        .pathOnHost = folder_.entryOnHost(*pair),
    };
}

namespace {
// Keeps an empty folder empty, because the planning functions read an empty records folder as a
// Trash without records.
QString hostFolder(const QString& folder)
{
    return folder.isEmpty() ? QString() : hostPath(folder);
}
} // namespace

std::optional<Transfer> IconMenuRules::pasteTransfer(const AskReplace& ask, const QString& trashFolder,
                                                     const QString& trashRecords) const
{
    std::optional<Transfer> paste = planPaste(clipboard_, folder_.folderOnHost(), ask, claimed_);
    // Changes only a planned move, so a copy out of the Trash leaves the record there.
    restoreFromTrash(paste, hostFolder(trashFolder), hostFolder(trashRecords));
    return paste;
}

std::optional<Transfer> IconMenuRules::pasteIntoTrashTransfer(const AskReplace& ask, const QString& trashRecords) const
{
    return planPasteIntoTrash(clipboard_, folder_.folderOnHost(), hostFolder(trashRecords), ask, claimed_);
}

std::optional<Transfer> IconMenuRules::removeTransfer(const QString& trashFolder, const QString& trashRecords) const
{
    const std::optional<int> pair = target();
    if (!pair)
        return std::nullopt;
    return planRemoval(folder_.entryOnHost(*pair), folder_.grid().pair(*pair).caption, hostPath(trashFolder), claimed_,
                       hostFolder(trashRecords));
}

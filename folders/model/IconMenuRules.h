#pragma once
// The rules of the icon menu the folder windows and the Trash share: which entry
// the menu acts on, which of its entries apply where it opens, and what Copy, Cut,
// Paste and Remove pick or transfer. The two menus differ only in their tables
// (IconMenus.h).
//
// Entries that act on a file apply only over an entry of the listing shown: the
// target belongs to the listing it was pressed in and to nothing after it, and
// every press or click on the free area drops it, so an entry can never act on a
// file the user did not point at.
#include "IconKey.h"
#include "ListedFolder.h"
#include "TransferPlan.h"
#include "base/core/FileClipboard.h"

#include <cstdint>
#include <optional>
#include <span>

// Where a menu entry applies.
enum class EntryApplies : std::uint8_t {
    OverEntry,    // a right press on an entry's icon
    Anywhere,     // over an entry and over the free area
    OverFreeArea, // a right press anywhere but on an entry
};

// When the icon menu comes into being: at the first right press in the view, or at
// the first one on an icon (until then the window shows a menu of its own).
enum class MenuMadeAt : std::uint8_t { FirstRightPress, FirstIconPress };

struct IconMenuEntryRow {
    const char* caption;
    EntryApplies applies;
    std::optional<IconKey> key = std::nullopt; // the key that chooses it for the selected pair
};

// One icon menu: its entries in their order, indexed by the menu's entry enum.
struct IconMenuLayout {
    std::span<const IconMenuEntryRow> entries;
    MenuMadeAt madeAt;
};

class IconMenuRules {
public:
    // `claimed`: the names the desktop's transfers under way will take.
    IconMenuRules(const IconMenuLayout& layout, const ListedFolder& folder, FileClipboard& clipboard,
                  const ClaimedNames& claimed);

    const IconMenuLayout& layout() const { return layout_; }

    // A right press on pair `i` (an entry or not), on the free area; a left click
    // on the free area.
    void pressIcon(int i);
    void pressFreeArea();
    void clickFreeArea() { target_.reset(); }
    // The entry `key` chooses, if any, aimed at the selected pair as a right press
    // on it would aim it (at no entry with nothing selected), without making the menu.
    std::optional<std::size_t> entryForKey(IconKey key, std::optional<int> selected);
    // Whether the menu has come into being.
    bool made() const { return made_; }

    template <typename Entry>
    bool offered(Entry entry) const
    {
        return offeredAt(static_cast<std::size_t>(entry));
    }
    bool offeredAt(std::size_t entry) const;
    // The pair the menu acts on: pressed in the listing shown and in use there.
    std::optional<int> target() const;

    void copyTarget() { pick(false); }
    void cutTarget() { pick(true); }
    // Copies or moves the clipboard's file into the listed folder, asking before it
    // replaces anything; none when nothing was picked or the user cancelled. The
    // window lists its folder once the transfer has run. A file cut in the Trash
    // folder `trashFolder` (as the window writes it) that keeps records in
    // `trashRecords` is restored: its record goes with the move.
    std::optional<Transfer> pasteTransfer(const AskReplace& ask, const QString& trashFolder = {},
                                          const QString& trashRecords = {}) const;
    // A Paste in the Trash window, whose folder is the Trash: where it keeps records
    // in `trashRecords` (as the window writes it), the entry is recorded as it
    // enters (planPasteIntoTrash()).
    std::optional<Transfer> pasteIntoTrashTransfer(const AskReplace& ask, const QString& trashRecords) const;
    // Moves the target into the Trash folder `trashFolder` (as the window writes
    // it), under a free name if its own is taken there; none without a target. A
    // source that cannot be removed leaves no copy in the Trash. A Trash that keeps
    // records has its records' folder in `trashRecords` ("" for none).
    std::optional<Transfer> removeTransfer(const QString& trashFolder, const QString& trashRecords = {}) const;

private:
    void pick(bool cut);
    void aimAt(std::optional<int> pair); // none, or a pair not in use: no target

    struct Target {
        int pair;
        int listing; // the grid's listing number when it was pressed
    };

    IconMenuLayout layout_;
    const ListedFolder& folder_;
    FileClipboard& clipboard_;
    const ClaimedNames& claimed_;
    std::optional<Target> target_;
    bool made_ = false;
};

#include "TransferPlan.h"

#include "TrashCans.h"
#include "TrashRecords.h"
#include "base/core/HostBytes.h"

#include <filesystem>

std::optional<Transfer> planPaste(const FileClipboard& clipboard, const QString& folder, const AskReplace& ask,
                                  const ClaimedNames& claimed)
{
    if (clipboard.path.isEmpty())
        return std::nullopt;
    Transfer transfer{.source = clipboard.pathOnHost, .destination = folder + clipboard.name, .move = clipboard.cut};
    // Nothing to ask when the name is free, also of the transfers under way, when a
    // file is pasted onto itself (it is left alone) or when the source is gone (the
    // transfer then says so).
    const bool taken = entryExists(transfer.destination) || claimed.holds(transfer.destination);
    if (!taken || isSameFile(transfer.source, transfer.destination) || !entryExists(transfer.source))
        return transfer;
    switch (ask(clipboard.name)) {
    case ReplaceChoice::Replace:
        transfer.replaces = true;
        return transfer;
    case ReplaceChoice::KeepBoth:
        transfer.destination = folder + freeName(folder, clipboard.name, claimed);
        return transfer;
    case ReplaceChoice::Cancel:
        break;
    }
    return std::nullopt;
}

Transfer planRemoval(const QString& source, const QString& name, const QString& trash, const ClaimedNames& claimed,
                     const QString& trashRecords)
{
    return {.source = source,
            .destination = trash + freeName(trash, name, claimed),
            .move = true,
            .trashRecords = trashRecords,
            .removal = true};
}

void restoreFromTrash(std::optional<Transfer>& paste, const QString& trash, const QString& trashRecords)
{
    if (!paste || !paste->move || trashRecords.isEmpty())
        return;
    // The home Trash's entries, or a volume's.
    if (const std::optional<TrashCan> can = trashHolding(paste->source, {.files = trash, .info = trashRecords}))
        paste->restoredRecord = TrashRecords(can->info).recordOf(fromHostFsPath(hostFsPath(paste->source).filename()));
}

std::optional<Transfer> planPasteIntoTrash(const FileClipboard& clipboard, const QString& trash,
                                           const QString& trashRecords, const AskReplace& ask,
                                           const ClaimedNames& claimed)
{
    if (trashRecords.isEmpty() || clipboard.path.isEmpty())
        return planPaste(clipboard, trash, ask, claimed);
    // An entry cut in a Trash and pasted in the Trash stays as it is, with its record.
    if (const std::optional<TrashCan> holder =
            trashHolding(clipboard.pathOnHost, {.files = trash, .info = trashRecords});
        clipboard.cut && holder)
        return holder->files == trash ? planPaste(clipboard, trash, ask, claimed) : std::nullopt;
    // The name the transfer claims while queued; it takes the first name free in
    // both folders when it runs (TrashRecords::claim()) and replaces nothing.
    return Transfer{.source = clipboard.pathOnHost,
                    .destination = trash + freeName(trash, clipboard.name, claimed),
                    .move = clipboard.cut,
                    .trashRecords = trashRecords};
}

#include "TransferPlan.h"

#include "TrashRecords.h"

#include <QDir>
#include <QFileInfo>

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
    const QFileInfo source(paste->source);
    if (QDir::cleanPath(source.absolutePath()) == QDir::cleanPath(QFileInfo(trash).absoluteFilePath()))
        paste->restoredRecord = TrashRecords(trashRecords).recordOf(source.fileName());
}

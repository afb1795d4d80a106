/*
 * Moves a folder window between folders and decides what opening an entry leads to. Each move
 * changes the history first and lists second, because list() reads whichever folder the history
 * then holds; a move the history refuses leaves the grid as it was.
 */
#include "FolderNavigator.h"

#include "FileTransfer.h"
#include "FolderScan.h"
#include "base/core/Error.h"
#include "base/core/HostBytes.h"
#include "base/core/TextFile.h"

#include <utility>

FolderNavigator::FolderNavigator(const QString& root, QSize windowSize, CaptionMeasure measure, ListingOrder order)
    : history_(root),
      grid_(kFolderGrid, windowSize, std::move(measure), order)
{
    list();
    // Has to follow list(), since adding an entry marks its pair visible again; later listings do
    // not apply this rule.
    grid_.applyCreationRule();
}

void FolderNavigator::list()
{
    scanFolder(grid_, history_.currentOnHost());
}

bool FolderNavigator::back()
{
    if (!history_.back())
        return false;
    list();
    return true;
}

bool FolderNavigator::forward()
{
    if (!history_.forward())
        return false;
    list();
    return true;
}

void FolderNavigator::goTo(const QString& root)
{
    // Checked before the history changes: scanFolder() shows an unreadable folder as an empty one,
    // so list() would raise no error.
    if (const QString problem = unreadableFolderReason(hostPath(root)); !problem.isEmpty())
        throw EError(QStringLiteral("Unable to open folder \"%1\": %2").arg(root, problem));
    history_.restartAt(root);
    list();
}

void FolderNavigator::newFolder()
{
    makeFolder(history_.currentOnHost() + kNewFolderName);
    list();
}

OpenResult FolderNavigator::open(int i)
{
    if (!grid_.inUse(i))
        return {};
    const QString path = entryPath(i);
    const QString pathOnHost = entryOnHost(i);
    requireEntry(pathOnHost);
    // What the entry is now decides, not what it was when listed.
    const platform::EntryType type = platform::entryTypeOf(toHostBytes(pathOnHost).toStdString());
    if (type.kind == platform::EntryKind::Nowhere)
        throw EError(QStringLiteral("Unable to open file \"%1\": the link leads nowhere").arg(shownName(path)));
    if (type.kind == platform::EntryKind::Folder) {
        // The caption is read before list() refills the pairs, after which `i` may stand for
        // another entry.
        if (!history_.enter(grid_.pair(i).caption))
            return {};
        list();
        return {OpenAction::EnteredFolder, history_.current()};
    }
    if (isAlbumPicture(path))
        return {OpenAction::ShowAlbum, path, pathOnHost};
    return {OpenAction::HostOpen, path, pathOnHost};
}

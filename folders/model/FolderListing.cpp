/*
 * Keeps one folder window's history, icon grid, menu target and pending rename in step with each
 * other. Navigation moves the history first and then calls list(), which refills the grid and
 * drops the target and the rename, since both hold pair numbers of the old listing. Menu commands
 * reach their entry through targetInUse(). Each entry has two paths: the one the history built for
 * display, and the host's, which is the one given to file operations. The clipboard and the Album
 * request are references, so their owner must outlive this object.
 */
#include "FolderListing.h"

#include "FolderScan.h"
#include "base/core/Error.h"
#include "base/core/TextFile.h"

#include <utility>

// The parameter is moved into trashFolder_, so the host path is derived from the member;
// trashFolder_ must stay declared before trashOnHost_.
FolderListing::FolderListing(const QString& root, QSize windowSize, CaptionMeasure measure,
                             FileClipboard& clipboard, AlbumRequest& album, QString trashFolder)
    : clipboard_(clipboard)
    , album_(album)
    , trashFolder_(std::move(trashFolder))
    , trashOnHost_(hostPath(trashFolder_))
    , history_(root)
    , grid_(FOLDER_GRID, windowSize, std::move(measure))
{
    list();
    // Listing shows every pair it fills, so this must follow list(). Later listings do not apply
    // the rule.
    grid_.applyCreationRule();
}

QString FolderListing::pathOf(int i) const
{
    return currentFolder() + grid_.pair(i).caption;
}

QString FolderListing::pathOnHost(int i) const
{
    return history_.currentOnHost() + grid_.pair(i).caption;
}

// A listing changes what every pair shows, so a rename begun on one is dropped.
void FolderListing::list()
{
    renaming_.reset();
    target_.reset();
    clipboard_.destination = currentFolder();
    scanFolder(grid_, history_.currentOnHost());
}

bool FolderListing::back()
{
    if (!history_.back())
        return false;
    list();
    return true;
}

bool FolderListing::forward()
{
    if (!history_.forward())
        return false;
    list();
    return true;
}

void FolderListing::goTo(const QString& root)
{
    // Checked before the history changes, because scanning an unreadable folder reports nothing
    // and just leaves the grid empty.
    if (const QString problem = unreadableFolderReason(hostPath(root)); !problem.isEmpty())
        throw EError(QStringLiteral("Unable to open folder \"%1\": %2").arg(root, problem));
    history_.restartAt(root);
    list();
}

void FolderListing::newFolder()
{
    makeFolder(history_.currentOnHost() + NEW_FOLDER_NAME);
    list();
}

OpenResult FolderListing::open(int i)
{
    if (!grid_.inUse(i))
        return {};
    const QString path = pathOf(i);
    requireEntry(pathOnHost(i));
    if (looksLikeFolder(grid_.pair(i).caption)) {
        if (!history_.enter(grid_.pair(i).caption))
            return {};
        // Listing overwrites the captions, so pair `i` no longer means the opened entry after this
        // call.
        list();
        return {OpenAction::EnteredFolder, history_.current()};
    }
    if (isAlbumPicture(path)) {
        album_.picture = path;
        album_.pictureOnHost = pathOnHost(i);
        album_.pending = true;
        return {OpenAction::ShowAlbum, path, pathOnHost(i)};
    }
    return {OpenAction::HostOpen, path, pathOnHost(i)};
}

void FolderListing::pressIcon(int i)
{
    // A number outside the listing clears the target: with 5 entries, 5 gives none.
    target_ = grid_.inUse(i) ? std::optional<int>(i) : std::nullopt;
}

void FolderListing::pressFreeArea()
{
    target_.reset();
}

void FolderListing::clickFreeArea()
{
    renaming_.reset();
    target_.reset();
}

bool FolderListing::entryOffered(FolderMenuEntry entry) const
{
    switch (entry) {
    case FolderMenuEntry::Paste: return true;
    case FolderMenuEntry::NewFolder: return !target_;
    default: return targetInUse().has_value();
    }
}

std::optional<int> FolderListing::targetInUse() const
{
    if (target_ && grid_.inUse(*target_))
        return target_;
    return std::nullopt;
}

OpenResult FolderListing::openTarget()
{
    const std::optional<int> target = targetInUse();
    return target ? open(*target) : OpenResult{};
}

void FolderListing::pick(int i, bool cut)
{
    // Strings are stored instead of the pair number, so the pick outlives later listings.
    clipboard_.path = pathOf(i);
    clipboard_.pathOnHost = pathOnHost(i);
    clipboard_.name = grid_.pair(i).caption;
    clipboard_.cut = cut;
}

void FolderListing::copyTarget()
{
    if (const std::optional<int> target = targetInUse())
        pick(*target, false);
}

void FolderListing::cutTarget()
{
    if (const std::optional<int> target = targetInUse())
        pick(*target, true);
}

std::optional<Transfer> FolderListing::pasteTransfer(const AskReplace& ask)
{
    // Set again because removeTransfer() points the same field into the Trash.
    clipboard_.destination = currentFolder();
    return planPaste(clipboard_, history_.currentOnHost(), ask);
}

TransferResult FolderListing::paste(const AskReplace& ask)
{
    const std::optional<Transfer> transfer = pasteTransfer(ask);
    const TransferResult result = transfer ? runTransfer(*transfer) : TransferResult{};
    // Runs after a cancelled or failed paste too; the error travels in the result.
    list();
    return result;
}

std::optional<RenameField> FolderListing::renameTarget()
{
    const std::optional<int> target = targetInUse();
    if (!target)
        return std::nullopt;
    const QString& caption = grid_.pair(*target).caption;
    // The pair number finds the caption to change, the name finds the file on disk.
    renaming_ = PendingRename{*target, caption};
    return RenameField{grid_.captionPos(*target), caption};
}

bool FolderListing::finishRename(const QString& newName)
{
    if (!renaming_)
        return false;
    // Emptied before renameEntry() runs, so an exception from it cannot leave the rename pending.
    const PendingRename rename = *std::exchange(renaming_, std::nullopt);
    if (!renameEntry(history_.currentOnHost(), rename.name, newName))
        return false;
    grid_.renamePair(rename.pair, newName);
    return true;
}

std::optional<Transfer> FolderListing::removeTransfer()
{
    const std::optional<int> target = targetInUse();
    if (!target)
        return std::nullopt;
    const QString name = freeName(trashOnHost_, grid_.pair(*target).caption);
    clipboard_.destination = trashFolder_ + name;
    return Transfer{pathOnHost(*target), trashOnHost_ + name, true};
}

QString FolderListing::removeTarget()
{
    const std::optional<Transfer> transfer = removeTransfer();
    const TransferResult result = transfer ? runTransfer(*transfer) : TransferResult{};
    // Listed before the error is raised, so the window is up to date even when the move fails.
    list();
    if (!result.error.isEmpty())
        throw EError(result.error);
    // Cutting off the Trash path leaves the bare name. An empty transfer must not yield Copied, as
    // it is dereferenced here.
    return result.outcome == CopyOutcome::Copied ? transfer->destination.mid(trashOnHost_.size()) : QString();
}

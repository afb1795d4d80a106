#include "FolderListing.h"

#include "FolderScan.h"
#include "base/core/Failure.h"
#include "base/core/TextFile.h"

#include <QDir>

#include <utility>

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
    history_.restartAt(root);
    list();
}

void FolderListing::newFolder()
{
    const QString path = currentFolder() + NEW_FOLDER_NAME;
    if (!QDir().mkdir(history_.currentOnHost() + NEW_FOLDER_NAME))
        throw EError(QStringLiteral("Unable to create directory \"%1\"").arg(path));
    list();
}

OpenResult FolderListing::open(int i)
{
    if (!grid_.inUse(i))
        return {};
    const QString path = pathOf(i);
    if (looksLikeFolder(grid_.pair(i).caption)) {
        if (!history_.enter(grid_.pair(i).caption))
            return {};
        list();
        return {OpenAction::EnteredFolder, history_.current()};
    }
    if (isAlbumPicture(path)) {
        album_.picture = path;
        album_.pending = true;
        return {OpenAction::ShowAlbum, path};
    }
    return {OpenAction::HostOpen, path};
}

void FolderListing::pressIcon(int i)
{
    target_ = i;
    menuReduced_ = false;
}

void FolderListing::clickFreeArea()
{
    renaming_.reset();
    if (hasMenu())
        menuReduced_ = true;
}

bool FolderListing::entryEnabled(FolderMenuEntry entry) const
{
    return hasMenu() && (entry == FolderMenuEntry::Paste || !menuReduced_);
}

std::optional<int> FolderListing::targetInUse() const
{
    if (target_ && grid_.inUse(*target_))
        return target_;
    return std::nullopt;
}

OpenResult FolderListing::openTarget()
{
    menuEntryDone();
    const std::optional<int> target = targetInUse();
    return target ? open(*target) : OpenResult{};
}

void FolderListing::pick(int i, bool cut)
{
    clipboard_.path = pathOf(i);
    clipboard_.pathOnHost = pathOnHost(i);
    clipboard_.name = grid_.pair(i).caption;
    clipboard_.cut = cut;
}

void FolderListing::copyTarget()
{
    menuEntryDone();
    if (const std::optional<int> target = targetInUse())
        pick(*target, false);
}

void FolderListing::cutTarget()
{
    menuEntryDone();
    if (const std::optional<int> target = targetInUse())
        pick(*target, true);
}

std::optional<Transfer> FolderListing::pasteTransfer()
{
    menuEntryDone();
    clipboard_.destination = currentFolder();
    if (clipboard_.path.isEmpty())
        return std::nullopt;
    return Transfer{clipboard_.pathOnHost, history_.currentOnHost() + clipboard_.name, clipboard_.cut};
}

CopyOutcome FolderListing::paste()
{
    const std::optional<Transfer> transfer = pasteTransfer();
    const CopyOutcome outcome = transfer ? runTransfer(*transfer) : CopyOutcome::Failed;
    list();
    return outcome;
}

std::optional<RenameField> FolderListing::renameTarget()
{
    menuEntryDone();
    const std::optional<int> target = targetInUse();
    if (!target)
        return std::nullopt;
    const QString& caption = grid_.pair(*target).caption;
    renaming_ = PendingRename{*target, caption};
    return RenameField{grid_.captionPos(*target), caption};
}

bool FolderListing::finishRename(const QString& newName)
{
    if (!renaming_)
        return false;
    const PendingRename rename = *std::exchange(renaming_, std::nullopt);
    if (!renameEntry(history_.currentOnHost(), rename.name, newName))
        return false;
    grid_.renamePair(rename.pair, newName);
    return true;
}

std::optional<Transfer> FolderListing::removeTransfer()
{
    menuEntryDone();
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
    const bool moved = transfer && runTransfer(*transfer) == CopyOutcome::Copied;
    list();
    return moved ? transfer->destination.mid(trashOnHost_.size()) : QString();
}

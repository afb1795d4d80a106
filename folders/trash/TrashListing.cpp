#include "TrashListing.h"

#include "base/core/TextFile.h"
#include "folders/model/FolderScan.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Removes a plain file or a link, named as the host names it; a folder is left alone.
void deleteEntry(const QString& path)
{
    const QFileInfo entry(path);
    if (entry.isSymLink() || entry.isFile())
        QFile::remove(entry.filePath());
}
} // namespace

TrashListing::TrashListing(QSize windowSize, CaptionMeasure measure, FileClipboard& clipboard, QString folder)
    : clipboard_(clipboard)
    , folder_(std::move(folder))
    , folderOnHost_(hostPath(folder_))
    , grid_(TRASH_GRID, windowSize, std::move(measure))
{
    list();
    grid_.applyCreationRule();
}

QString TrashListing::entryPath(int i) const
{
    QString entryFolder = folder_;
    entryFolder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return entryFolder + grid_.pair(i).caption;
}

QString TrashListing::entryOnHost(int i) const
{
    return folderOnHost_ + grid_.pair(i).caption;
}

void TrashListing::list()
{
    target_.reset();
    clipboard_.destination = folder_;
    scanFolder(grid_, folderOnHost_);
}

void TrashListing::pressIcon(int i)
{
    menuMade_ = true;
    target_ = grid_.inUse(i) ? std::optional<int>(i) : std::nullopt;
}

bool TrashListing::entryOffered(TrashMenuEntry entry) const
{
    return entry == TrashMenuEntry::Paste || targetInUse().has_value();
}

std::optional<int> TrashListing::targetInUse() const
{
    if (target_ && grid_.inUse(*target_))
        return target_;
    return std::nullopt;
}

QString TrashListing::openPath(int i) const
{
    requireEntry(entryOnHost(i));
    return entryOnHost(i);
}

std::optional<QString> TrashListing::openTarget() const
{
    if (const std::optional<int> target = targetInUse())
        return openPath(*target);
    return std::nullopt;
}

void TrashListing::pick(bool cut)
{
    const std::optional<int> target = targetInUse();
    if (!target)
        return;
    clipboard_.path = entryPath(*target);
    clipboard_.pathOnHost = entryOnHost(*target);
    clipboard_.name = grid_.pair(*target).caption;
    clipboard_.cut = cut;
}

void TrashListing::copyTarget()
{
    pick(false);
}

void TrashListing::cutTarget()
{
    pick(true);
}

std::optional<Transfer> TrashListing::pasteTransfer(const AskReplace& ask)
{
    clipboard_.destination = folder_;
    return planPaste(clipboard_, folderOnHost_, ask);
}

void TrashListing::deleteTarget()
{
    if (const std::optional<int> target = targetInUse())
        deleteEntry(entryOnHost(*target));
    list();
}

void TrashListing::deleteAll()
{
    for (int i = 0; i < grid_.count(); ++i)
        deleteEntry(entryOnHost(i));
    list();
}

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
    clipboard_.destination = folder_;
    scanFolder(grid_, folderOnHost_);
}

std::optional<int> TrashListing::targetInUse() const
{
    if (target_ && grid_.inUse(*target_))
        return target_;
    return std::nullopt;
}

std::optional<QString> TrashListing::openTarget() const
{
    if (const std::optional<int> target = targetInUse())
        return entryPath(*target);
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

std::optional<Transfer> TrashListing::pasteTransfer()
{
    clipboard_.destination = folder_;
    if (clipboard_.path.isEmpty())
        return std::nullopt;
    return Transfer{clipboard_.pathOnHost, folderOnHost_ + clipboard_.name, clipboard_.cut};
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

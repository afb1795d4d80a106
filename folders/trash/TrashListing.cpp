#include "TrashListing.h"

#include "base/core/HostBytes.h"
#include "base/core/TextFile.h"
#include "folders/model/FileTransfer.h"
#include "folders/model/FolderScan.h"

#include <filesystem>

namespace {
// Removes a plain file or a link, named as the host names it; a folder is left alone.
bool deleteForGood(const QString& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path entry = hostFsPath(path);
    const fs::file_status status = fs::symlink_status(entry, error);
    return (fs::is_symlink(status) || fs::is_regular_file(status)) && fs::remove(entry, error);
}

QString withBackslashes(QString folder)
{
    return folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
}
} // namespace

TrashListing::TrashListing(const QString& folder, QSize windowSize, CaptionMeasure measure,
                           const QString& recordsFolder, ListingOrder order)
    : records_(recordsFolder.isEmpty() ? QString() : hostPath(recordsFolder)),
      entryFolder_(withBackslashes(folder)),
      folderOnHost_(hostPath(folder)),
      grid_(kTrashGrid, windowSize, std::move(measure), order)
{
    list();
    grid_.applyCreationRule();
}

void TrashListing::list()
{
    scanFolder(grid_, folderOnHost_);
}

QString TrashListing::openPath(int i) const
{
    requireEntry(entryOnHost(i));
    return entryOnHost(i);
}

void TrashListing::deleteEntry(int i) const
{
    if (deleteForGood(entryOnHost(i)))
        records_.forget(grid_.pair(i).caption);
}

void TrashListing::deleteAll() const
{
    for (int i = 0; i < grid_.count(); ++i)
        deleteEntry(i);
}

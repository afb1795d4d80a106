#include "TrashListing.h"

#include "base/core/HostBytes.h"
#include "base/core/TextFile.h"
#include "folders/model/FileTransfer.h"
#include "folders/model/FolderScan.h"
#include "base/core/Error.h"
#include "platform/FolderTree.h"

#include <optional>

namespace {
// Removes an entry, named as the host names it, for good: a folder with all it
// holds, a link itself and never what it leads to. Raises EError with the reason
// of the first entry that cannot go.
void deleteForGood(const QString& path)
{
    if (const std::error_code error = platform::removeTree(hostFsPath(path)))
        throw EError(QStringLiteral("Unable to delete \"%1\": %2").arg(shownName(path), systemReason(error)));
}

QString withBackslashes(QString folder)
{
    return folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
}
} // namespace

TrashListing::TrashListing(const QString& folder, QSize windowSize, CaptionMeasure measure,
                           const QString& recordsFolder, ListingOrder order)
    : home_{.files = hostPath(folder), .info = recordsFolder.isEmpty() ? QString() : hostPath(recordsFolder)},
      entryFolder_(withBackslashes(folder)),
      folderOnHost_(hostPath(folder)),
      grid_(kTrashGrid, windowSize, std::move(measure), order)
{
    list();
    grid_.applyCreationRule();
}

// The home Trash's entries are of origin 0, those of the n-th volume's of origin n.
void TrashListing::list()
{
    grid_.beginListing();
    scanFolderOnto(grid_, folderOnHost_);
    volumes_.clear();
    if (!home_.info.isEmpty()) {
        const std::vector<TrashCan> trashes = mountedTrashes(home_);
        for (auto can = trashes.begin() + 1; can != trashes.end() && volumes_.size() < kMostVolumes; ++can) {
            volumes_.push_back(*can);
            scanFolderOnto(grid_, can->files, static_cast<std::uint8_t>(volumes_.size()));
        }
    }
    grid_.endListing();
}

QStringList TrashListing::listedFolders() const
{
    QStringList folders{folderOnHost_};
    for (const TrashCan& can : volumes_)
        folders.append(can.files);
    return folders;
}

const TrashCan* TrashListing::volumeOf(int i) const
{
    const std::uint8_t origin = grid_.pair(i).origin;
    return origin == 0 ? nullptr : &volumes_[origin - 1U];
}

TrashRecords TrashListing::recordsOf(int i) const
{
    const TrashCan* volume = volumeOf(i);
    return volume ? TrashRecords(volume->info, volume->top) : TrashRecords(home_.info);
}

QString TrashListing::entryPath(int i) const
{
    const TrashCan* volume = volumeOf(i);
    return (volume ? volume->files : entryFolder_) + grid_.pair(i).caption;
}

QString TrashListing::entryOnHost(int i) const
{
    const TrashCan* volume = volumeOf(i);
    return (volume ? volume->files : folderOnHost_) + grid_.pair(i).caption;
}

QString TrashListing::openPath(int i) const
{
    requireEntry(entryOnHost(i));
    return entryOnHost(i);
}

void TrashListing::deleteEntry(int i) const
{
    deleteForGood(entryOnHost(i));
    recordsOf(i).forget(grid_.pair(i).caption);
}

// Every entry that can go goes; the first failure is reported once all were tried.
void TrashListing::deleteAll() const
{
    std::optional<EError> first;
    for (int i = 0; i < grid_.count(); ++i) {
        try {
            deleteEntry(i);
        } catch (const EError& error) {
            if (!first)
                first = error;
        }
    }
    if (first)
        throw *first;
}

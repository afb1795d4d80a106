#pragma once
// The Trash folder's entries as icon pairs (no history), opening them through the
// host, and deleting them for good. A Trash that keeps records follows the shared
// rules: the Trashes of the other mounted volumes are listed with it, each entry
// reached in its own. Its icon menu follows the rules every folder window's does
// (IconMenuRules, kTrashMenu).
#include "folders/model/IconGrid.h"
#include "folders/model/ListedFolder.h"
#include "folders/model/TrashCans.h"
#include "folders/model/TrashRecords.h"

#include <vector>

class TrashListing : public ListedFolder {
public:
    // Lists `folder`, the Trash as listings and "Delete all" write it, at once. A
    // Trash that records its entries' origins has its records' folder in
    // `recordsFolder` ("" for none).
    TrashListing(const QString& folder, QSize windowSize, CaptionMeasure measure, const QString& recordsFolder = {},
                 ListingOrder order = ListingOrder::AsListed);

    const IconGrid& grid() const override { return grid_; }
    IconGrid& grid() { return grid_; }
    // Single entries are reached through the same folder written with "\".
    const QString& entryFolder() const override { return entryFolder_; }
    const QString& folderOnHost() const override { return folderOnHost_; }
    QString entryPath(int i) const override;
    QString entryOnHost(int i) const override;
    // The path of pair `i` to open through the host, as its file system names it;
    // raises EError when the file is gone since the listing.
    QString openPath(int i) const;

    // Lists the Trash folder again: every time the window is shown, so it never
    // shows what is no longer there.
    void list();
    // The folders the listing reads: the home Trash's, then each volume's Trash
    // found by the last list().
    QStringList listedFolders() const;
    // Deletes pair `i`'s entry for good, with its record: a folder with all it
    // holds, a link itself, never what it leads to, so nothing outside the Trash
    // is reached. Raises EError when something in it cannot go. list() once done.
    void deleteEntry(int i) const;
    // Deletes every listed entry for good in the same way; list() once done.
    void deleteAll() const;

private:
    // The volumes' Trashes listed beside the home Trash, at most as many as a
    // pair's origin tells apart.
    static constexpr std::size_t kMostVolumes = 255;
    // The Trash pair `i` lies in: nullptr for the home Trash.
    const TrashCan* volumeOf(int i) const;
    TrashRecords recordsOf(int i) const;

    TrashCan home_; // its records' folder "" where it keeps none
    QString entryFolder_;
    QString folderOnHost_;
    IconGrid grid_;
    std::vector<TrashCan> volumes_;
};

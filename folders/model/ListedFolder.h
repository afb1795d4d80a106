#pragma once
// A folder listed into icon pairs, as the icon menu's rules see it: a folder
// window's current folder or the Trash.
#include "IconGrid.h"

#include <QString>

class ListedFolder {
public:
    virtual ~ListedFolder() = default;

    virtual const IconGrid& grid() const = 0;
    // The folder listed, as the window writes the paths of its entries, and as the
    // host's file system names it; both end with a separator.
    virtual const QString& entryFolder() const = 0;
    virtual const QString& folderOnHost() const = 0;

    // The path of pair `i` as the window builds it, and as the host names it: every
    // file operation uses the latter. A listing of several folders says which.
    virtual QString entryPath(int i) const { return entryFolder() + grid().pair(i).caption; }
    virtual QString entryOnHost(int i) const { return folderOnHost() + grid().pair(i).caption; }

protected:
    ListedFolder() = default;
    ListedFolder(const ListedFolder&) = default;
    ListedFolder& operator=(const ListedFolder&) = default;
};

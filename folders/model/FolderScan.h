#pragma once
// Reading a folder's entries into the icon pairs.
#include "IconGrid.h"

#include <QString>

// Lists `dir`, a path as the host's file system names it (see hostPath()), into
// the grid, in the order the file system gives the entries: files and folders,
// hidden ones too, "." and ".." skipped, nothing sorted. `dir` normally
// ends with a separator; text after the last separator keeps only the entries whose
// names begin with it. A folder that cannot be read gives an empty grid.
void scanFolder(IconGrid& grid, const QString& dir);
// The same without a new listing: the entries go after those the grid holds.
void scanFolderOnto(IconGrid& grid, const QString& dir);

// Why the folder part of `dir` (a host path, up to its last separator) cannot be
// read, with the system's reason; empty when it can.
QString unreadableFolderReason(const QString& dir);

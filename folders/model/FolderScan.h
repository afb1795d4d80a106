#pragma once
// Reading a folder's entries into the icon pairs.
#include "IconGrid.h"

#include <QString>

// Lists `dir`, a path as the host's file system names it (see hostPath()), into
// the grid, in the grid's order (as the file system gives the entries, or
// sorted): files and folders, hidden ones too, "." and ".." skipped. `dir` normally
// ends with a separator; text after the last separator keeps only the entries whose
// names begin with it. A folder that cannot be read gives an empty grid.
void scanFolder(IconGrid& grid, const QString& dir);
// The same within a listing begun and ended by the caller, for a listing of
// several folders: the entries go after those the grid holds, marked as taken
// from the folder numbered `origin`.
void scanFolderOnto(IconGrid& grid, const QString& dir, std::uint8_t origin = 0);

// Why the folder part of `dir` (a host path, up to its last separator) cannot be
// read, with the system's reason; empty when it can.
QString unreadableFolderReason(const QString& dir);

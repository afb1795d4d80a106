#pragma once
// A folder's copy whole, for a move to another file system: folders with their
// permissions and times, files with everything a move's copy keeps
// (platform::CopyFor::Move), on the disk before the copy counts as done (the tree
// flushed whole at its end, not file by file), and links as links, never followed.
#include "FileTransfer.h"

#include <QString>

// Copies the folder `source` to `destination`, a name nothing holds yet; both as
// the host names them. Returns the reason of a failure, "" once the copy is whole.
// A failed copy leaves what it wrote for the caller to remove. Special files
// (pipes, devices, sockets) are not copied: they fail the copy.
QString copyTree(const QString& source, const QString& destination, const CopyProgress& progress);

// The bytes of the files below the folder `folder`, links not followed.
qint64 treeSize(const QString& folder);

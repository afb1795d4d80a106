#pragma once
// Copying, moving and renaming the user's files so that nothing is ever lost: a
// copy is written aside and put in place only once complete, a move deletes its
// source only after that, and nothing replaces an entry by surprise.
#include <QString>

#include <functional>

enum class CopyOutcome {
    Copied,
    SameFile, // source and destination are one file: nothing to do
    Failed,   // source missing or not a plain file, destination not writable, short write
};

// Told the bytes copied so far and the file's size after every chunk, so a long
// copy can show how far it got. It may run on a worker thread.
using CopyProgress = std::function<void(qint64 copied, qint64 total)>;

// Copies the plain file `source` to `destination`, byte for byte. An existing file
// at `destination` is replaced only by the complete copy, never truncated on the
// way. Paths here and below are as the host's file system names them: the
// desktop's own separators made the host's (hostPath()), names as they are.
CopyOutcome copyFile(const QString& source, const QString& destination, const CopyProgress& progress = {});

// Copies, then deletes the source once the copy is complete. A failed copy keeps
// the source; so does a move of a file onto itself.
CopyOutcome moveFile(const QString& source, const QString& destination, const CopyProgress& progress = {});

// One copy or move decided by a folder window, to be run where the window likes:
// on its own thread, or on a worker while it shows progress. It touches the disk
// only, so the window lists its folder once it is done.
struct Transfer {
    QString source;
    QString destination;
    bool move = false;
};
CopyOutcome runTransfer(const Transfer& transfer, const CopyProgress& progress = {});

// `name` itself when `folder` holds no entry of that name, else the first free of
// "name (2).ext", "name (3).ext", ... (the number goes before the last ending). The
// stem loses characters at its end where the number would make the name too long.
QString freeName(const QString& folder, const QString& name);

// Renames the entry `name` of `folder` (file or folder) to `newName`. Raises EError
// for a new name that is a path or that is taken, since a rename must never replace
// another entry; returns false for any other failure, which changes nothing.
bool renameEntry(const QString& folder, const QString& name, const QString& newName);

// Whether an entry of this path exists (a dangling link counts).
bool entryExists(const QString& path);

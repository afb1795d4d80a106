#pragma once
// Copying, moving, renaming and making the user's files so that nothing is ever
// lost and no failure passes unseen: a copy is written aside and put in place only
// once complete, a move puts its copy in place only once its source has made way,
// nothing replaces an entry by surprise, and every failure says what failed and
// the system's reason.
#include "base/core/ClaimedNames.h"

#include <QString>

#include <functional>
#include <system_error>

enum class CopyOutcome {
    Copied,
    SameFile, // source and destination are one file: nothing to do
    Failed,   // source missing or not a plain file, destination not writable, short write
};

// What came of one copy or move.
struct TransferResult {
    CopyOutcome outcome = CopyOutcome::Failed;
    QString error; // when it failed: the error box's text, what failed and why
};

// Told the bytes copied so far and the file's size after every chunk, so a long
// copy can show how far it got. It may run on a worker thread.
using CopyProgress = std::function<void(qint64 copied, qint64 total)>;

// Copies the plain file `source` to `destination`, byte for byte, with its
// permissions and its holes; a link is copied as a link. An existing file at
// `destination` is replaced only by the complete copy, never truncated on the way.
// A source that changes while it is copied gives no copy: the transfer fails. The copy is left to the system to write
// to the disk, as `cp` leaves it: the source stays, so a crash takes nothing that only the copy held. Paths here and
// below are as the host's file system names them: the desktop's own separators
// made the host's (hostPath()), names as they are.
TransferResult copyFile(const QString& source, const QString& destination, const CopyProgress& progress = {});

// Renames the source where both are on one file system; else copies it with its
// mode, owner and times, as `mv` does, then removes the source. The copy is on the
// disk before the source goes, and a source that cannot be removed (its folder is
// read-only) or changed meanwhile keeps the destination as it was: the move is
// undone whole and reported. A failed copy keeps the source; so does a move of a
// file onto itself. A folder moves whole, its links as links, and never into
// itself nor in the place of another entry; across file systems a source folder
// that cannot be removed whole once its copy is in place is reported, and the
// copy stays, since it alone now holds what the removal took.
TransferResult moveFile(const QString& source, const QString& destination, const CopyProgress& progress = {});

// One copy or move decided by a folder window, to be run where the window likes:
// on its own thread, or on a worker while it shows progress. It touches the disk
// only, so the window lists its folder once it is done.
struct Transfer {
    QString source = {};
    QString destination = {};
    bool move = false;
    // A removal into a Trash that records each entry's origin: its records' folder.
    // The move then goes under the first name free in both the destination's
    // folder and the records, claimed as it runs (TrashRecords).
    QString trashRecords = {};
    // A move out of such a Trash restores the entry: its record, which goes once
    // the move is done.
    QString restoredRecord = {};
    // The user said yes to replacing an entry of the destination's name. Without
    // it nothing is replaced: a name taken after the plan was made fails the
    // transfer and keeps its source.
    bool replaces = false;
    // A Remove into the Trash: a name taken there meanwhile gives way to the next
    // free one.
    bool removal = false;
};
TransferResult runTransfer(const Transfer& transfer, const CopyProgress& progress = {});

// The name of the file a transfer copies, for the progress window.
QString transferredName(const Transfer& transfer);

// Whether two paths name one entry or one file.
bool isSameFile(const QString& source, const QString& destination);

// `name` itself when `folder` holds no entry of that name, else the first free of
// "name (2).ext", "name (3).ext", ... (the number goes before the last ending). The
// stem loses characters at its end where the number would make the name too long.
QString freeName(const QString& folder, const QString& name);
// The same, a name that transfers under way have claimed counting as taken.
QString freeName(const QString& folder, const QString& name, const ClaimedNames& claimed);

// The first of `name`, "name (2).ext", "name (3).ext", ... that `isFree` accepts,
// shortened as freeName() shortens them.
QString firstFreeName(const QString& name, const std::function<bool(const QString& candidate)>& isFree);

// Renames the entry `name` of `folder` (file or folder) to `newName`; an empty or
// unchanged name changes nothing and returns false. Raises EError for a new name
// that is a path or that is taken, since a rename must never replace another
// entry, and for any refusal of the file system, with its reason (a name too long,
// the entry gone).
bool renameEntry(const QString& folder, const QString& name, const QString& newName);

// Makes the folder `path`; raises EError with the system's reason when it cannot.
void makeFolder(const QString& path);

// Whether an entry of this path exists (a dangling link counts).
bool entryExists(const QString& path);

// Raises "Unable to open file" with the system's reason when the entry at `path`
// is gone.
void requireEntry(const QString& path);

// The system's reason for an error number, as the error box shows it.
QString systemReason(const std::error_code& error);

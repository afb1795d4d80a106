#pragma once
// Which copy or move a Paste or a Remove makes: a Paste asks before it replaces an
// entry of the picked file's name, and a Remove never replaces anything in the Trash.
// A name that a transfer queued or under way will take counts as taken (`claimed`).
#include "FileTransfer.h"
#include "base/core/FileClipboard.h"

#include <functional>
#include <optional>

enum class ReplaceChoice { Replace, KeepBoth, Cancel };

// Asked with the name that is taken in the folder pasted into.
using AskReplace = std::function<ReplaceChoice(const QString& name)>;

// The transfer a Paste into `folder` (as the host names it, ending with a
// separator) runs, from the picked file's host path; none when
// nothing was picked or the user cancelled. When `folder` holds another entry of
// the picked name, `ask` decides: Replace writes over it, Keep both pastes under
// the first free "name (2).ext" form, as the Trash names files it keeps.
std::optional<Transfer> planPaste(const FileClipboard& clipboard, const QString& folder, const AskReplace& ask,
                                  const ClaimedNames& claimed);

// The move of the entry `name` at `source` into the Trash folder `trash` (both as
// the host names them, `trash` ending with a separator), under its own name when
// that is free there, else under the first free "name (2).ext" form. With
// `trashRecords` (the Trash's records folder, as the host names it), the name is
// claimed in both and the entry's origin recorded when the move runs.
Transfer planRemoval(const QString& source, const QString& name, const QString& trash, const ClaimedNames& claimed,
                     const QString& trashRecords = {});

// A Paste into the Trash folder `trash` itself. Where the Trash keeps records
// (`trashRecords`, "" for none), the entry enters it as a removal does: under the
// first name free in both the Trash and its records, with a record of where it came
// from, never replacing anything, so nothing is asked. Without records it is a
// Paste as into any folder. Both as the host names them, ending with a separator.
std::optional<Transfer> planPasteIntoTrash(const FileClipboard& clipboard, const QString& trash,
                                           const QString& trashRecords, const AskReplace& ask,
                                           const ClaimedNames& claimed);

// A Paste that moves an entry out of the Trash folder `trash` restores it: where
// the Trash keeps records (`trashRecords`, "" for none), the entry's record goes
// once the move is done. Both as the host names them, ending with a separator.
void restoreFromTrash(std::optional<Transfer>& paste, const QString& trash, const QString& trashRecords);

#pragma once
// What a Paste does when the folder already holds an entry of the picked file's
// name: it asks, and nothing is replaced without a yes.
#include "FileTransfer.h"
#include "base/session/FileClipboard.h"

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
std::optional<Transfer> planPaste(const FileClipboard& clipboard, const QString& folder, const AskReplace& ask);

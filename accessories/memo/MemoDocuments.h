#pragma once
// The Memo's documents: plain text files in the user's Documents folder, named by
// the name field exactly as typed (no trimming, no extension added). On disk a
// document is UTF-8 without a byte-order mark, lines separated by CR LF, with no
// line break after the last line. Failures raise EError with the standard texts
// and the full relative path.
#include "base/core/Error.h"

#include <QString>

// False for a name that leads out of the Documents folder: an absolute path, a
// drive, or ".." steps that climb out ("\" counts as a separator, as everywhere
// in the desktop). ".." steps that stay inside are followed.
bool staysInDocuments(const QString& name);

// The documents of one Documents folder. A name that leaves the folder is refused
// with the reason: "Unable to ... file "<path>": the name must lead into the
// Documents folder".
class MemoDocuments {
public:
    // The folder as the place map gives it, ending in "/".
    explicit MemoDocuments(QString folder);

    // The Documents folder followed by the name. A name may reach into sub-folders.
    QString path(const QString& name) const;

    // Replaces the document whole, or leaves the old one as it was: the text goes to
    // a temporary file first. Raises "Unable to create file "<path>"".
    void save(const QString& name, const QString& text) const;

    // The document's text with "\n" between lines. Only regular files are opened,
    // of at most 1 MiB with lines of at most 8 KiB, which the text field shows at
    // once. Raises "Unable to open file "<path>"", with the reason when the file
    // is too large for it.
    QString open(const QString& name) const;

private:
    void refuseLeavingDocuments(const QString& action, const QString& name) const;

    QString folder_;
};

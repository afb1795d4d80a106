#pragma once
// The Memo's documents: plain text files in the user's Documents folder, named by
// the name field exactly as typed (no trimming, no extension added). A document
// is written back in the format it was read in: its encoding, its mark and its
// lines' own breaks; a new one is UTF-8 without a mark, its lines ending the
// platform's way, with no line break after the last line. Failures raise EError
// with the standard texts and the full relative path.
#include "DocumentFormat.h"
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
    // a temporary file first. Raises "Unable to create file "<path>"", with the
    // reason when the format's encoding cannot store a character of the text.
    void save(const QString& name, const QString& text, const DocumentFormat& format = {}) const;

    // The document's text with "\n" between lines, and its format. Only regular
    // files are opened, of at most 1 MiB with lines of at most 8 KiB, which the text
    // field shows at once. Raises "Unable to open file "<path>"", with the reason
    // when the file is too large for it.
    DecodedDocument open(const QString& name) const;
    // The error Open raises for a document the Memo cannot take, with the reason.
    EError openRefused(const QString& name, const QString& reason) const;

private:
    void refuseLeavingDocuments(const QString& action, const QString& name) const;

    QString folder_;
};

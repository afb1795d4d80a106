#pragma once
// The Memo's documents: plain text files in the user's Documents folder, named by
// the name field exactly as typed (no trimming, no extension added). On disk a
// document is UTF-8 without a byte-order mark, lines separated by CR LF, with no
// line break after the last line. Failures raise EError with the standard texts
// and the full relative path.
#include <QString>

inline const QString DOCUMENTS_DIR = QStringLiteral("./Users/User1/Home/Documents/");

// The Documents folder followed by the name. A name may reach into sub-folders.
QString memoDocumentPath(const QString& name);

// False for a name that leads out of the Documents folder: an absolute path, a
// drive, or ".." steps that climb out ("\" counts as a separator, as everywhere
// in the desktop). ".." steps that stay inside are followed.
bool staysInDocuments(const QString& name);

// A name that leaves the Documents folder is refused with the reason:
// "Unable to ... file "<path>": the name must lead into the Documents folder".

// Replaces the document whole, or leaves the old one as it was: the text goes to a
// temporary file first. Raises "Unable to create file "<path>"".
void saveMemoDocument(const QString& name, const QString& text);

// The document's text with "\n" between lines. Only regular files are opened.
// Raises "Unable to open file "<path>"".
QString openMemoDocument(const QString& name);

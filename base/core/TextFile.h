#pragma once
// Plain text files as the desktop's settings use them: lines end at CR LF or LF when
// read and are written with CR LF. Failures raise EError with the standard texts.
#include <QString>
#include <QStringList>

class QIODevice;

// Every path the desktop builds goes through here before it reaches the file system:
// the "\" the desktop writes as a separator becomes the host's. Only for text the
// desktop wrote itself: a name read from the file system may hold a "\" of its own
// on some hosts, so it is appended after this, never passed through it.
QString hostPath(const QString& path);
// The same for a path that may already be the host's (see existingOrNativePath()).
QString existingHostPath(const QString& path);

// At most the first `maxBytes` bytes of a regular file (anything else cannot be
// opened: a pipe could keep the reader waiting for ever). Raises "Unable to open
// file "<path>"" or "Unable to read file "<path>"".
QByteArray readFileStart(const QString& path, qint64 maxBytes);

// Reads the lines of a regular file (anything else cannot be opened). With limits,
// only the first `maxLines` lines are read, and a line longer than `maxLineBytes`
// is cut there: the rest of it is skipped without being kept.
struct LineLimits {
    qsizetype maxLines = -1;     // -1: all
    qsizetype maxLineBytes = -1; // -1: any length
};
QStringList readTextLines(const QString& path, LineLimits limits = {});
// The same lines of the data `data` holds from where it stands.
QStringList textLines(QIODevice& data, LineLimits limits = {});

// Replaces the file whole, or leaves the old one as it was when any write fails.
// Raises "Unable to create file "<path>"".
void replaceFile(const QString& path, const QByteArray& bytes);
// The lines, each ended by CR LF, as one file replaced whole.
void writeTextLines(const QString& path, const QStringList& lines);

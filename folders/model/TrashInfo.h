#pragma once
// The text of a Trash record (freedesktop.org Trash): "[Trash Info]", the
// original path percent-encoded ("/" kept) and the local time of the removal.
// Other programs write records too, so what is read holds nothing on trust.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace trashinfo {

// Records are a few lines; more than this is read no further.
inline constexpr qint64 kLongestRecord = 64 * 1024;

QByteArray recordText(const QString& originalPath, const QDateTime& removedAt);

// The original path that the record `text` holds, made whole: a relative one is
// taken from the volume's top folder `top` (ending with a separator; "" keeps it
// as it stands). "" when the record holds none.
QString originIn(const QByteArray& text, const QString& top);

} // namespace trashinfo

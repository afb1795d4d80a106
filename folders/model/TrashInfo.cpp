/*
 * Writes a removal's origin and time as record text, and reads the origin back from the first Path
 * line of such text.
 */
#include "TrashInfo.h"

#include "base/core/HostBytes.h"

namespace trashinfo {

namespace {
constexpr const char* kDateFormat = "yyyy-MM-ddThh:mm:ss";
constexpr QByteArrayView kPathKey = "Path=";
} // namespace

QByteArray recordText(const QString& originalPath, const QDateTime& removedAt)
{
    // A line feed within a name would end the Path line early; percent-encoded, "a\nb" stands as
    // "a%0Ab".
    return QByteArrayLiteral("[Trash Info]\nPath=") + toHostBytes(originalPath).toPercentEncoding("/") +
           QByteArrayLiteral("\nDeletionDate=") + removedAt.toLocalTime().toString(kDateFormat).toLatin1() + '\n';
}

QString originIn(const QByteArray& text, const QString& top)
{
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf('\n', from);
        if (end < 0)
            end = text.size();
        QByteArrayView line = QByteArrayView(text).sliced(from, end - from);
        // Set before the line is judged, so a skipped line cannot be read again; after a last line
        // without a line feed it is past the end and stops the loop.
        from = end + 1;
        // A record written with CR LF: a CR of the path itself is percent-encoded.
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith(kPathKey))
            continue;
        const QString path = fromHostBytes(QByteArray::fromPercentEncoding(line.sliced(kPathKey.size()).toByteArray()));
        return path.startsWith(QLatin1Char('/')) || top.isEmpty() ? path : top + path;
    }
    return {};
}

} // namespace trashinfo

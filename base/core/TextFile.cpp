#include "TextFile.h"

#include "Error.h"
#include "platform/Paths.h"
#include "platform/file/FileReplacement.h"
#include "platform/file/RegularFile.h"

#include <QFile>

QString hostPath(const QString& path)
{
    return QString::fromStdString(platform::nativePath(path.toStdString()));
}

QString existingHostPath(const QString& path)
{
    return QString::fromStdString(platform::existingOrNativePath(path.toStdString()));
}

namespace {
constexpr qsizetype kChunk = 64 * 1024;

EError unableToOpen(const QString& path)
{
    return EError(QStringLiteral("Unable to open file \"%1\"").arg(path));
}

enum class LineEnd { None, Feed, EndOfFile };

// Reads one line, without its LF, keeping at most `keep` bytes of it (-1: all).
// LineEnd::None at the end of the file when nothing was left to read.
LineEnd readLine(QFile& file, qsizetype keep, QByteArray& line)
{
    line.clear();
    bool any = false;
    char c;
    QByteArray chunk;
    while (true) {
        chunk = file.peek(kChunk);
        if (chunk.isEmpty())
            return any ? LineEnd::EndOfFile : LineEnd::None;
        any = true;
        const qsizetype end = chunk.indexOf('\n');
        const qsizetype take = end < 0 ? chunk.size() : end;
        if (keep < 0 || line.size() < keep)
            line.append(chunk.constData(), keep < 0 ? take : std::min(take, keep - line.size()));
        file.skip(take);
        if (end >= 0) {
            file.getChar(&c);
            return LineEnd::Feed;
        }
    }
}
} // namespace

QByteArray readFileStart(const QString& path, qint64 maxBytes)
{
    QFile file(hostPath(path));
    if (!platform::file::openRegularFile(file))
        throw unableToOpen(path);
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        throw EError(QStringLiteral("Unable to read file \"%1\"").arg(path));
    return bytes;
}

QStringList readTextLines(const QString& path, LineLimits limits)
{
    QFile file(hostPath(path));
    if (!platform::file::openRegularFile(file))
        throw unableToOpen(path);

    QStringList lines;
    QByteArray line;
    // One more byte than the limit is kept, so that a cut line still ends in a CR
    // only when it really did.
    const qsizetype keep = limits.maxLineBytes < 0 ? -1 : limits.maxLineBytes + 1;
    while (limits.maxLines < 0 || lines.size() < limits.maxLines) {
        const LineEnd end = readLine(file, keep, line);
        if (end == LineEnd::None)
            break;
        if (end == LineEnd::Feed && line.endsWith('\r') && (keep < 0 || line.size() < keep))
            line.chop(1);
        if (limits.maxLineBytes >= 0)
            line.truncate(limits.maxLineBytes);
        lines << QString::fromLocal8Bit(line);
    }
    if (file.error() != QFileDevice::NoError)
        throw EError(QStringLiteral("Unable to read file \"%1\"").arg(path));
    return lines;
}

void replaceFile(const QString& path, const QByteArray& bytes)
{
    if (!platform::file::replaceWholeFile(hostPath(path), bytes))
        throw EError(QStringLiteral("Unable to create file \"%1\"").arg(path));
}

void writeTextLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    replaceFile(path, bytes);
}

#include "TextFile.h"

#include "Error.h"
#include "HostBytes.h"
#include "platform/Paths.h"
#include "platform/file/FileReplacement.h"
#include "platform/file/RegularFile.h"

#include <QFile>
#include <QUuid>

#include <filesystem>
#include <optional>

QString hostPath(const QString& path)
{
    return fromHostBytes(platform::nativePath(toHostBytes(path).toStdString()));
}

QString existingHostPath(const QString& path)
{
    return fromHostBytes(platform::existingOrNativePath(toHostBytes(path).toStdString()));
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
LineEnd readLine(QIODevice& file, qsizetype keep, QByteArray& line)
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

QStringList textLines(QIODevice& data, LineLimits limits)
{
    QStringList lines;
    QByteArray line;
    // One more byte than the limit is kept, so that a cut line still ends in a CR
    // only when it really did.
    const qsizetype keep = limits.maxLineBytes < 0 ? -1 : limits.maxLineBytes + 1;
    while (limits.maxLines < 0 || lines.size() < limits.maxLines) {
        const LineEnd end = readLine(data, keep, line);
        if (end == LineEnd::None)
            break;
        if (end == LineEnd::Feed && line.endsWith('\r') && (keep < 0 || line.size() < keep))
            line.chop(1);
        if (limits.maxLineBytes >= 0)
            line.truncate(limits.maxLineBytes);
        lines << QString::fromLocal8Bit(line);
    }
    return lines;
}

QStringList readTextLines(const QString& path, LineLimits limits)
{
    QFile file(hostPath(path));
    if (!platform::file::openRegularFile(file))
        throw unableToOpen(path);
    QStringList lines = textLines(file, limits);
    if (file.error() != QFileDevice::NoError)
        throw EError(QStringLiteral("Unable to read file \"%1\"").arg(path));
    return lines;
}

namespace {
// The checked writer writes beside the file under the file's own name and seven
// characters more, which an existing file whose name is near the longest a name may be (255
// bytes on the host's file systems) cannot have: such a file is written under a
// short temporary name beside it instead, then renamed over it.
constexpr std::size_t kNameMaxBytes = 255;
constexpr std::size_t kSaveFileEnding = 7; // ".XXXXXX"
constexpr const char* kShortTemporary = ".save-";

// The existing file a save to `path` replaces, when its name is too long for the
// checked writer's temporary name; none otherwise.
std::optional<std::filesystem::path> replacedLongName(const QString& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path file = hostFsPath(path);
    if (fs::is_symlink(fs::symlink_status(file, error)))
        file = fs::canonical(file, error); // the file a link leads to is replaced, as the checked writer does
    if (error || !fs::is_regular_file(fs::status(file, error)))
        return std::nullopt;
    if (file.filename().native().size() + kSaveFileEnding <= kNameMaxBytes)
        return std::nullopt;
    return file;
}

// Writes the bytes under a short name beside `file` through the one checked writer,
// gives that its permissions and renames it over it; the old file stays when any
// step fails.
bool replaceUnderShortName(const std::filesystem::path& file, const QByteArray& bytes)
{
    namespace fs = std::filesystem;
    const fs::path written =
        file.parent_path() / hostFsPath(kShortTemporary + QUuid::createUuid().toString(QUuid::Id128).left(8));
    std::error_code error;
    if (platform::file::replaceWholeFile(fromHostFsPath(written), bytes)) {
        fs::permissions(written, fs::status(file, error).permissions(), error);
        if (!error)
            fs::rename(written, file, error);
        if (!error)
            return true;
    }
    fs::remove(written, error);
    return false;
}
} // namespace

void replaceFile(const QString& path, const QByteArray& bytes)
{
    if (const std::optional<std::filesystem::path> file = replacedLongName(hostPath(path))) {
        if (!replaceUnderShortName(*file, bytes))
            throw EError(QStringLiteral("Unable to create file \"%1\"").arg(path));
        return;
    }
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

#include "FileTransfer.h"

#include "FolderScan.h"
#include "base/core/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

namespace {

constexpr qint64 COPY_CHUNK = 1 << 20;

bool sameFile(const QFileInfo& source, const QFileInfo& destination)
{
    return destination.exists() && source.canonicalFilePath() == destination.canonicalFilePath();
}

// Writes to a temporary file beside the destination and renames it into place
// after every byte arrived, so an interrupted copy leaves the destination as it was.
bool copyBytes(const QString& source, qint64 expectedSize, const QString& destination, const CopyProgress& progress)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    std::vector<char> buffer(static_cast<std::size_t>(COPY_CHUNK));
    qint64 copied = 0;
    for (;;) {
        const qint64 got = in.read(buffer.data(), COPY_CHUNK);
        if (got < 0) {
            out.cancelWriting();
            return false;
        }
        if (got == 0)
            break;
        if (out.write(buffer.data(), got) != got) {
            out.cancelWriting();
            return false;
        }
        copied += got;
        if (progress)
            progress(copied, expectedSize);
    }
    if (copied != expectedSize) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

CopyOutcome copyFile(const QString& source, const QString& destination, const CopyProgress& progress)
{
    const QFileInfo from(source);
    const QFileInfo to(destination);
    if (!from.isFile())
        return CopyOutcome::Failed;
    if (sameFile(from, to))
        return CopyOutcome::SameFile;
    if (to.isDir())
        return CopyOutcome::Failed;
    return copyBytes(from.filePath(), from.size(), to.filePath(), progress) ? CopyOutcome::Copied : CopyOutcome::Failed;
}

CopyOutcome moveFile(const QString& source, const QString& destination, const CopyProgress& progress)
{
    const CopyOutcome outcome = copyFile(source, destination, progress);
    if (outcome == CopyOutcome::Copied)
        QFile::remove(source);
    return outcome;
}

CopyOutcome runTransfer(const Transfer& transfer, const CopyProgress& progress)
{
    return transfer.move ? moveFile(transfer.source, transfer.destination, progress)
                         : copyFile(transfer.source, transfer.destination, progress);
}

namespace {

// The longest name the host's file systems take, in the bytes they store it in.
constexpr qsizetype NAME_MAX_BYTES = 255;

qsizetype nameBytes(const QString& name)
{
    return QFile::encodeName(name).size();
}

// `stem` shortened by whole characters until `stem` + `tail` fits in a name.
QString fitStem(QString stem, const QString& tail)
{
    while (!stem.isEmpty() && nameBytes(stem + tail) > NAME_MAX_BYTES)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem;
}

} // namespace

QString freeName(const QString& folder, const QString& name)
{
    if (!entryExists(folder + name))
        return name;
    // A leading dot starts a hidden name, not an ending; nor is an "ending" so long
    // that no stem would fit before it.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool hasEnding = dot > 0 && nameBytes(name.mid(dot)) <= NAME_MAX_BYTES / 2;
    const QString stem = hasEnding ? name.left(dot) : name;
    const QString ending = hasEnding ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        // A name near the length limit gives up the end of its stem for the number.
        const QString tail = QStringLiteral(" (%1)%2").arg(n).arg(ending);
        const QString candidate = fitStem(stem, tail) + tail;
        if (!entryExists(folder + candidate))
            return candidate;
    }
}

bool renameEntry(const QString& folder, const QString& name, const QString& newName)
{
    if (newName.contains(QLatin1Char('/')) || newName.contains(QLatin1Char('\\')))
        throw EError(QStringLiteral("Unable to rename \"%1\" to \"%2\": a name cannot contain \"/\" or \"\\\"")
                         .arg(name, newName));
    if (newName.isEmpty() || newName == name)
        return false;
    if (entryExists(folder + newName))
        throw EError(QStringLiteral("Unable to rename \"%1\" to \"%2\": \"%2\" already exists").arg(name, newName));
    if (!entryExists(folder + name))
        return false;
    return QDir().rename(folder + name, folder + newName);
}

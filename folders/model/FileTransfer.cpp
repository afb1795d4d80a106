#include "FileTransfer.h"

#include "FolderScan.h"
#include "TrashRecords.h"
#include "base/core/Error.h"
#include "base/core/HostBytes.h"
#include "platform/FileCopy.h"

#include <QDateTime>
#include <QUuid>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path fsPath(const QString& path)
{
    return hostFsPath(path);
}

// Writes the bytes of `source` into `out`, not yet put in place. Returns the
// system's reason when it fails, else nothing.
QString writeCopy(const QString& source, qint64 expectedSize, platform::PendingCopy& out, const CopyProgress& progress)
{
    platform::CopiedSoFar told;
    if (progress)
        told = [&](std::int64_t copied) { progress(copied, expectedSize); };
    if (const std::error_code error = out.write(fsPath(source), told))
        return systemReason(error);
    if (out.copied() != expectedSize)
        return QStringLiteral("the file changed while it was copied");
    return {};
}

// A free name beside `path` in its own folder, for a source making way. It is
// short whatever the source's name, which may already be as long as names go.
QString asidePath(const QString& path)
{
    const QString name = QStringLiteral(".moving-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    return fromHostFsPath(fsPath(path).parent_path() / fsPath(name));
}

// Puts the copy in place for a move: the source is first renamed aside in its own
// folder, which needs the permission its removal needs, so a source that must stay
// is known before anything is replaced. Returns the reason of a failure.
QString commitMove(const QString& source, platform::PendingCopy& out)
{
    const QString aside = asidePath(source);
    std::error_code error;
    fs::rename(fsPath(source), fsPath(aside), error);
    const bool setAside = !error;
    if (!setAside && entryExists(source)) {
        out.cancel();
        return QStringLiteral("\"%1\" cannot be removed: %2").arg(source, systemReason(error));
    }
    // A source gone meanwhile leaves the copy the only one: it goes in place. It is
    // on the disk before the source goes, so that no crash can take both.
    if (const std::error_code failed = out.commit(platform::Durability::Flushed)) {
        if (setAside)
            fs::rename(fsPath(aside), fsPath(source), error);
        return systemReason(failed);
    }
    if (setAside && !fs::remove(fsPath(aside), error)) {
        fs::rename(fsPath(aside), fsPath(source), error);
        return QStringLiteral("\"%1\" cannot be removed").arg(source);
    }
    return {};
}

TransferResult transferFile(const Transfer& transfer, const CopyProgress& progress)
{
    const auto failed = [&](const QString& reason) {
        return TransferResult{CopyOutcome::Failed,
                              QStringLiteral("Unable to %1 \"%2\" to \"%3\": %4")
                                  .arg(transfer.move ? QStringLiteral("move") : QStringLiteral("copy"), transfer.source,
                                       transfer.destination, reason)};
    };
    std::error_code unknown;
    const fs::file_status from = fs::status(fsPath(transfer.source), unknown);
    if (!fs::exists(from))
        return failed(systemReason(std::make_error_code(std::errc::no_such_file_or_directory)));
    if (!fs::is_regular_file(from))
        return failed(QStringLiteral("only files are copied, not folders"));
    if (isSameFile(transfer.source, transfer.destination))
        return {CopyOutcome::SameFile, {}};
    if (fs::is_directory(fs::status(fsPath(transfer.destination), unknown)))
        return failed(QStringLiteral("a folder of that name is in the way"));
    platform::PendingCopy out(fsPath(transfer.destination));
    const auto size = static_cast<qint64>(fs::file_size(fsPath(transfer.source), unknown));
    QString reason = writeCopy(transfer.source, unknown ? 0 : size, out, progress);
    if (!reason.isEmpty()) {
        out.cancel();
        return failed(reason);
    }
    // A copy's source stays, so a crash can take nothing the copy had: like `cp`, it
    // leaves the writing to the disk to the system.
    if (!transfer.move) {
        if (const std::error_code error = out.commit(platform::Durability::Cached))
            reason = systemReason(error);
    } else {
        reason = commitMove(transfer.source, out);
    }
    return reason.isEmpty() ? TransferResult{CopyOutcome::Copied, {}} : failed(reason);
}

} // namespace

QString systemReason(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message());
}

bool entryExists(const QString& path)
{
    std::error_code unknown;
    return fs::exists(fs::symlink_status(fsPath(path), unknown));
}

void requireEntry(const QString& path)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(fsPath(path), error)))
        return;
    if (!error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    throw EError(QStringLiteral("Unable to open file \"%1\": %2").arg(path, systemReason(error)));
}

bool isSameFile(const QString& source, const QString& destination)
{
    std::error_code unknown;
    return fs::equivalent(fsPath(source), fsPath(destination), unknown);
}

TransferResult copyFile(const QString& source, const QString& destination, const CopyProgress& progress)
{
    return transferFile({source, destination, false}, progress);
}

TransferResult moveFile(const QString& source, const QString& destination, const CopyProgress& progress)
{
    return transferFile({source, destination, true}, progress);
}

namespace {
// The record is written first; a move that fails takes it away again.
TransferResult recordedRemoval(Transfer transfer, const CopyProgress& progress)
{
    const TrashRecords records(transfer.trashRecords);
    const fs::path source = fsPath(transfer.source);
    const QString files = fromHostFsPath(fsPath(transfer.destination).parent_path() / "");
    std::error_code unknown;
    const QString origin = fromHostFsPath(fs::absolute(source, unknown).lexically_normal());
    QString name;
    try {
        name = records.claim(files, fromHostFsPath(source.filename()), origin, QDateTime::currentDateTime());
    } catch (const EError& error) {
        return {CopyOutcome::Failed, QString::fromStdString(error.what())};
    }
    transfer.destination = files + name;
    const TransferResult result = transferFile(transfer, progress);
    if (result.outcome != CopyOutcome::Copied)
        records.forget(name);
    return result;
}
} // namespace

TransferResult runTransfer(const Transfer& transfer, const CopyProgress& progress)
{
    if (!transfer.trashRecords.isEmpty())
        return recordedRemoval(transfer, progress);
    const TransferResult result = transferFile(transfer, progress);
    std::error_code unknown;
    if (result.outcome == CopyOutcome::Copied && !transfer.restoredRecord.isEmpty())
        fs::remove(fsPath(transfer.restoredRecord), unknown);
    return result;
}

QString transferredName(const Transfer& transfer)
{
    return shownName(fromHostFsPath(fsPath(transfer.source).filename()));
}

namespace {

// The longest name the host's file systems take, in the bytes they store it in.
constexpr qsizetype kNameMaxBytes = 255;

qsizetype nameBytes(const QString& name)
{
    return toHostBytes(name).size();
}

// `stem` shortened by whole characters until `stem` + `tail` fits in a name.
QString fitStem(QString stem, const QString& tail)
{
    while (!stem.isEmpty() && nameBytes(stem + tail) > kNameMaxBytes)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() && stem[stem.size() - 2].isHighSurrogate() ? 2 : 1);
    return stem;
}

} // namespace

QString freeName(const QString& folder, const QString& name)
{
    return firstFreeName(name, [&](const QString& candidate) { return !entryExists(folder + candidate); });
}

QString firstFreeName(const QString& name, const std::function<bool(const QString& candidate)>& isFree)
{
    if (isFree(name))
        return name;
    // A leading dot starts a hidden name, not an ending; nor is an "ending" so long
    // that no stem would fit before it.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool hasEnding = dot > 0 && nameBytes(name.mid(dot)) <= kNameMaxBytes / 2;
    const QString stem = hasEnding ? name.left(dot) : name;
    const QString ending = hasEnding ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        // A name near the length limit gives up the end of its stem for the number.
        const QString tail = QStringLiteral(" (%1)%2").arg(n).arg(ending);
        const QString candidate = fitStem(stem, tail) + tail;
        if (isFree(candidate))
            return candidate;
    }
}

bool renameEntry(const QString& folder, const QString& name, const QString& newName)
{
    const auto refused = [&](const QString& reason) {
        return EError(QStringLiteral("Unable to rename \"%1\" to \"%2\": %3").arg(name, newName, reason));
    };
    if (newName.contains(QLatin1Char('/')) || newName.contains(QLatin1Char('\\')))
        throw refused(QStringLiteral("a name cannot contain \"/\" or \"\\\""));
    if (newName.isEmpty() || newName == name)
        return false;
    if (entryExists(folder + newName))
        throw refused(QStringLiteral("\"%1\" already exists").arg(newName));
    std::error_code error;
    fs::rename(fsPath(folder + name), fsPath(folder + newName), error);
    if (error)
        throw refused(systemReason(error));
    return true;
}

void makeFolder(const QString& path)
{
    std::error_code error;
    if (!fs::create_directory(fsPath(path), error) && !error)
        error = std::make_error_code(std::errc::file_exists);
    if (error)
        throw EError(QStringLiteral("Unable to create directory \"%1\": %2").arg(path, systemReason(error)));
}

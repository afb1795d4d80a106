#include "FileTransfer.h"

#include "FolderScan.h"
#include "TrashCans.h"
#include "TrashRecords.h"
#include "TreeCopy.h"
#include "base/core/Error.h"
#include "base/core/HostBytes.h"
#include "platform/FileCopy.h"
#include "platform/FolderTree.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path fsPath(const QString& path)
{
    return hostFsPath(path);
}

// What a move left under a hidden name before moves were renames: the only copy
// of a file, named ".moving-" and 32 hexadecimal digits.
const QRegularExpression kLeftover(QStringLiteral("^\\.moving-[0-9a-f]{32}$"));
// The name a leftover is given back under: the name it had went with the move.
constexpr const char* kRecoveredName = "Recovered file";
// How often a removal takes the next free name when its own was taken meanwhile.
constexpr int kRemovalTries = 8;

// A short hidden name in the folder of `path`, for an entry a move or a link's
// copy keeps there only until it is done.
QString hiddenBeside(const QString& path, const QString& purpose)
{
    const QString name = QStringLiteral(".%1-%2").arg(purpose, QUuid::createUuid().toString(QUuid::Id128));
    return fromHostFsPath(fsPath(path).parent_path() / fsPath(name));
}

// Gives back what an interrupted move left hidden in `folder`, under a name the
// user sees.
void putBackLeftovers(const QString& folder)
{
    std::error_code unknown;
    std::vector<QString> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(fsPath(folder), unknown)) {
        const QString name = fromHostFsPath(entry.path().filename());
        if (kLeftover.match(name).hasMatch() && entry.is_regular_file(unknown))
            leftovers.push_back(name);
    }
    for (const QString& name : leftovers)
        platform::moveEntry(fsPath(folder + name), fsPath(folder + freeName(folder, kRecoveredName)),
                            platform::Placing::New);
}

enum class EntryKind { Missing, File, Link, Folder, Other };

// The entry itself, a link never followed.
EntryKind kindOf(const QString& path)
{
    std::error_code error;
    switch (fs::symlink_status(fsPath(path), error).type()) {
    case fs::file_type::regular:
        return EntryKind::File;
    case fs::file_type::symlink:
        return EntryKind::Link;
    case fs::file_type::directory:
        return EntryKind::Folder;
    case fs::file_type::not_found:
    case fs::file_type::none:
        return EntryKind::Missing;
    default:
        return EntryKind::Other;
    }
}

constexpr const char* kChanged = "the file changed while it was copied";

// One try at a transfer: what came of it, and whether its name was taken by an
// entry the plan did not know of.
struct Attempt {
    TransferResult result;
    bool nameTaken = false;
};

// Writes the bytes of `source` into `out`, not yet put in place. Returns the
// system's reason when it fails, else nothing.
QString writeCopy(const QString& source, platform::PendingCopy& out, const CopyProgress& progress)
{
    platform::CopiedSoFar told;
    if (progress)
        told = [&](std::int64_t copied) { progress(copied, std::max<std::int64_t>(out.sourceSize(), 0)); };
    if (const std::error_code error = out.write(fsPath(source), told))
        return systemReason(error);
    if (!out.sourceUnchanged(fsPath(source)))
        return kChanged;
    return {};
}

// A new link to where the link `source` leads, at `destination`.
std::error_code placeLink(const QString& source, const QString& destination, platform::Placing placing)
{
    std::error_code error;
    const fs::path target = fs::read_symlink(fsPath(source), error);
    if (error)
        return error;
    if (placing == platform::Placing::New) {
        fs::create_symlink(target, fsPath(destination), error); // fails when the name is taken
        return error;
    }
    const QString aside = hiddenBeside(destination, QStringLiteral("linking"));
    fs::create_symlink(target, fsPath(aside), error);
    if (!error)
        fs::rename(fsPath(aside), fsPath(destination), error);
    if (error)
        fs::remove(fsPath(aside));
    return error;
}

// Ends a move between file systems: `place` puts the copy in place, then the
// source goes. The source keeps its own name until its copy is in place, so a move
// stopped at any point leaves its bytes under their name. A source that cannot be
// removed, or that changed meanwhile (`sourceAsCopied`), takes the copy away
// again and gives back the entry it replaced, kept meanwhile under a second
// hidden name: the move is undone whole. Returns the reason of a failure.
QString finishMove(const Transfer& transfer, const std::function<std::error_code()>& place,
                   const std::function<bool()>& sourceAsCopied, bool& nameTaken)
{
    std::error_code error;
    std::error_code ignored; // of tidying up after what is reported
    const bool replacing = transfer.replaces && entryExists(transfer.destination);
    QString kept;
    if (replacing) {
        kept = hiddenBeside(transfer.destination, QStringLiteral("replaced"));
        fs::create_hard_link(fsPath(transfer.destination), fsPath(kept), error);
        if (error)
            kept.clear(); // a file system of one name per file: what is replaced cannot come back
    }
    if ((error = place())) {
        if (!kept.isEmpty())
            fs::remove(fsPath(kept), ignored);
        nameTaken = error == std::errc::file_exists;
        return systemReason(error);
    }
    QString reason;
    if (!sourceAsCopied())
        reason = kChanged;
    else if (!fs::remove(fsPath(transfer.source), error) && entryExists(transfer.source))
        reason = QStringLiteral("\"%1\" cannot be removed: %2").arg(transfer.source, systemReason(error));
    if (!reason.isEmpty()) {
        if (!kept.isEmpty())
            fs::rename(fsPath(kept), fsPath(transfer.destination), ignored);
        else if (!replacing)
            fs::remove(fsPath(transfer.destination), ignored);
        return reason;
    }
    if (!kept.isEmpty())
        fs::remove(fsPath(kept), ignored);
    return {};
}

// Whether `inner` is `folder` itself or lies anywhere below it, links resolved.
bool liesWithin(const QString& inner, const QString& folder)
{
    std::error_code unknown;
    const fs::path outer = fs::weakly_canonical(fsPath(folder), unknown);
    for (fs::path at = fs::weakly_canonical(fsPath(inner), unknown); !at.empty(); at = at.parent_path()) {
        if (at == outer)
            return true;
        if (at == at.parent_path())
            break;
    }
    return false;
}

// A folder moves whole: renamed where it stays on one file system, else copied
// whole under a hidden name beside its destination, put in place in one step,
// and only then removed. It never takes the place of another entry. A source that
// cannot be removed whole once its copy is in place keeps the copy: what the
// removal took lives on only there, so the move is reported, not undone.
Attempt moveFolder(const Transfer& transfer, const CopyProgress& progress,
                   const std::function<Attempt(const QString&, bool)>& failed)
{
    if (isSameFile(transfer.source, transfer.destination))
        return {{CopyOutcome::SameFile, {}}};
    if (liesWithin(transfer.destination, transfer.source))
        return failed(QStringLiteral("a folder cannot be moved into itself"), false);
    if (entryExists(transfer.destination))
        return failed(QStringLiteral("a folder never takes the place of another entry"), !transfer.replaces);
    const auto placed = [&](const std::error_code& error) {
        return error ? failed(systemReason(error), error == std::errc::file_exists)
                     : Attempt{{CopyOutcome::Copied, {}}};
    };
    putBackLeftovers(fromHostFsPath(fsPath(transfer.source).parent_path() / ""));
    const std::error_code renamed =
        platform::moveEntry(fsPath(transfer.source), fsPath(transfer.destination), platform::Placing::New);
    if (renamed != std::errc::cross_device_link)
        return placed(renamed);

    // A folder that could not go once copied would leave two of it: ask first.
    for (const fs::path& emptied : {fsPath(transfer.source).parent_path(), fsPath(transfer.source)})
        if (const std::error_code refused = platform::removalRefusedIn(emptied))
            return failed(QStringLiteral("\"%1\" cannot be removed: %2").arg(transfer.source, systemReason(refused)),
                          false);
    const QString aside = hiddenBeside(transfer.destination, QStringLiteral("copying"));
    const QString reason = copyTree(transfer.source, aside, progress);
    std::error_code error;
    if (reason.isEmpty())
        error = platform::moveEntry(fsPath(aside), fsPath(transfer.destination), platform::Placing::New);
    if (!reason.isEmpty() || error) {
        platform::removeTree(fsPath(aside));
        return reason.isEmpty() ? placed(error) : failed(reason, false);
    }
    if (const std::error_code left = platform::removeTree(fsPath(transfer.source)))
        return {{CopyOutcome::Copied,
                 QStringLiteral("\"%1\" was moved to \"%2\", but it cannot be removed whole where it was: %3")
                     .arg(transfer.source, transfer.destination, systemReason(left))}};
    return {{CopyOutcome::Copied, {}}};
}

Attempt transferFile(const Transfer& transfer, const CopyProgress& progress)
{
    const auto failed = [&](const QString& reason, bool nameTaken = false) {
        return Attempt{{CopyOutcome::Failed, QStringLiteral("Unable to %1 \"%2\" to \"%3\": %4")
                                                 .arg(transfer.move ? QStringLiteral("move") : QStringLiteral("copy"),
                                                      transfer.source, transfer.destination, reason)},
                       nameTaken};
    };
    const auto done = [&](const QString& reason, bool nameTaken) {
        return reason.isEmpty() ? Attempt{{CopyOutcome::Copied, {}}} : failed(reason, nameTaken);
    };
    const EntryKind kind = kindOf(transfer.source);
    if (kind == EntryKind::Missing)
        return failed(systemReason(std::make_error_code(std::errc::no_such_file_or_directory)));
    if (kind == EntryKind::Folder && transfer.move)
        return moveFolder(transfer, progress, failed);
    if (kind != EntryKind::File && kind != EntryKind::Link)
        return failed(QStringLiteral("only files are copied, not folders"));
    // Most pastes go to a name nothing holds: then there is no file to be the same
    // as the source, no folder in the way and no link to follow.
    const bool destinationAbsent = kindOf(transfer.destination) == EntryKind::Missing;
    if (!destinationAbsent && isSameFile(transfer.source, transfer.destination))
        return {{CopyOutcome::SameFile, {}}};
    std::error_code unknown;
    if (!destinationAbsent && fs::is_directory(fs::status(fsPath(transfer.destination), unknown)))
        return failed(QStringLiteral("a folder of that name is in the way"));
    // Only what the user said yes to is replaced, also when another program took
    // the name after the plan was made.
    const platform::Placing placing = transfer.replaces ? platform::Placing::Replacing : platform::Placing::New;
    bool nameTaken = false;
    if (transfer.move) {
        putBackLeftovers(fromHostFsPath(fsPath(transfer.source).parent_path() / ""));
        // Within one file system a move is a rename: the same file, every attribute kept.
        const std::error_code error =
            platform::moveEntry(fsPath(transfer.source), fsPath(transfer.destination), placing);
        if (error != std::errc::cross_device_link)
            return done(error ? systemReason(error) : QString(), error == std::errc::file_exists);
    }
    if (kind == EntryKind::Link) {
        const auto place = [&] { return placeLink(transfer.source, transfer.destination, placing); };
        if (transfer.move)
            return done(finishMove(
                            transfer, place, [] { return true; }, nameTaken),
                        nameTaken);
        const std::error_code error = place();
        return done(error ? systemReason(error) : QString(), error == std::errc::file_exists);
    }

    platform::PendingCopy out(fsPath(transfer.destination),
                              transfer.move ? platform::CopyFor::Move : platform::CopyFor::Copy,
                              destinationAbsent ? platform::Destination::Absent : platform::Destination::Unknown);
    QString reason = writeCopy(transfer.source, out, progress);
    if (!reason.isEmpty()) {
        out.cancel();
        return failed(reason);
    }
    if (transfer.move) {
        // The copy is on the disk before its source goes, so that no crash can take both.
        const auto place = [&] { return out.commit(platform::Durability::Flushed, placing); };
        const auto sourceAsCopied = [&] { return out.sourceUnchanged(fsPath(transfer.source)); };
        const QString moved = finishMove(transfer, place, sourceAsCopied, nameTaken);
        return done(moved, nameTaken);
    }
    // A copy's source stays, so a crash can take nothing the copy had: like `cp`, it
    // leaves the writing to the disk to the system.
    const std::error_code error = out.commit(platform::Durability::Cached, placing);
    return done(error ? systemReason(error) : QString(), error == std::errc::file_exists);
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
    // One entry, also a link that leads nowhere; or two names of one file: a link
    // and what it leads to, or two hard links. A copy onto its own file would
    // replace it with itself, so it is left alone.
    if (entryExists(destination) && canonicalEntry(source) == canonicalEntry(destination))
        return true;
    std::error_code unknown;
    return fs::equivalent(fsPath(source), fsPath(destination), unknown);
}

TransferResult copyFile(const QString& source, const QString& destination, const CopyProgress& progress)
{
    return transferFile({.source = source, .destination = destination, .replaces = true}, progress).result;
}

TransferResult moveFile(const QString& source, const QString& destination, const CopyProgress& progress)
{
    return transferFile({.source = source, .destination = destination, .move = true, .replaces = true}, progress)
        .result;
}

namespace {
// A Remove's move into the Trash, which never replaces anything there: a name taken
// meanwhile gives way to the next free one, so the entry ends in the Trash or stays
// where it was. Where the Trash keeps records the record is written first; a move
// that fails takes it away again.
TransferResult removeIntoTrash(Transfer transfer, const CopyProgress& progress)
{
    const fs::path source = fsPath(transfer.source);
    const QString sourceName = fromHostFsPath(source.filename());
    QString files = fromHostFsPath(fsPath(transfer.destination).parent_path() / "");
    // A Trash that keeps records follows the shared rules: an entry of another
    // file system goes to that file system's Trash where it can.
    TrashCan can{.files = files, .info = transfer.trashRecords};
    if (!transfer.trashRecords.isEmpty()) {
        can = trashFor(transfer.source, can);
        files = can.files;
        transfer.destination = files + sourceName;
    }
    const TrashRecords records(can.info, can.top);
    std::error_code unknown;
    const QString origin = fromHostFsPath(fs::absolute(source, unknown).lexically_normal());
    transfer.replaces = false;
    for (int attempt = 1;; ++attempt) {
        QString name;
        if (records.kept()) {
            try {
                name = records.claim(files, sourceName, origin, QDateTime::currentDateTime());
            } catch (const EError& error) {
                return {CopyOutcome::Failed, QString::fromStdString(error.what())};
            }
            transfer.destination = files + name;
        }
        const Attempt tried = transferFile(transfer, progress);
        if (tried.result.outcome != CopyOutcome::Copied && records.kept())
            records.forget(name);
        if (!tried.nameTaken || attempt == kRemovalTries)
            return tried.result;
        if (!records.kept())
            transfer.destination = files + freeName(files, sourceName);
    }
}
} // namespace

TransferResult runTransfer(const Transfer& transfer, const CopyProgress& progress)
{
    if (transfer.removal || !transfer.trashRecords.isEmpty())
        return removeIntoTrash(transfer, progress);
    TransferResult result = transferFile(transfer, progress).result;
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

QString freeName(const QString& folder, const QString& name, const ClaimedNames& claimed)
{
    return firstFreeName(name, [&](const QString& candidate) {
        return !entryExists(folder + candidate) && !claimed.holds(folder + candidate);
    });
}

QString freeName(const QString& folder, const QString& name)
{
    return freeName(folder, name, ClaimedNames());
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
        QString candidate = fitStem(stem, tail) + tail;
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

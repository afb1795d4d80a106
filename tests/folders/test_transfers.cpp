// What a copy or move keeps, on one file system and across two (/dev/shm against
// the build tree): a move within one is a rename, across two it keeps mode, owner
// and times; a copy keeps mode bits and holes; links travel as links; a name taken
// after the plan is never replaced; a source that changes while it is copied is
// kept; a move's copy is on the disk before its source goes.
#include "FolderFixture.h"
#include "base/core/HostBytes.h"
#include "folders/model/FileTransfer.h"
#include "folders/model/TransferPlan.h"
#include "tests/support/TestHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Every flush of a file to the disk while one is watched: the file's size then and
// whether the watched source still had its name.
struct Flush {
    qint64 size;
    bool sourceThere;
};
struct FlushWatch {
    QString source;
    std::vector<Flush> seen;
};
FlushWatch* flushWatch = nullptr; // set by a test for the length of one move

int recordedFlush(const char* call, int fd)
{
    using Sync = int (*)(int);
    const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, call));
    struct stat info {};
    if (flushWatch && fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        flushWatch->seen.push_back({info.st_size, entryExists(flushWatch->source)});
    return real(fd);
}

// A disk with room for so many more bytes, for the writes of a copy through a
// buffer (pwrite) while it is set: then it is full.
struct FullDisk {
    qint64 room;
};
FullDisk* fullDisk = nullptr;

struct stat statOf(const QString& path)
{
    struct stat info {};
    lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

mode_t currentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// A time long past, so that a time kept and a time of writing differ.
constexpr time_t kLongAgo = 978307200; // 2001-01-01

void setTimes(const QString& path, time_t when)
{
    const timespec times[2] = {{when, 0}, {when, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}

// Where a link leads, as it is written in the link.
QString linkTarget(const QString& path)
{
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(QFile::encodeName(path).toStdString(), error);
    return error ? QString("<no link>") : QFile::decodeName(target.c_str());
}

} // namespace

// The system's own flushes pass through the watch: a move must flush its copy
// while its source still has its name.
extern "C" int fdatasync(int fd)
{
    return recordedFlush("fdatasync", fd);
}
extern "C" int fsync(int fd)
{
    return recordedFlush("fsync", fd);
}
// A flush of a whole file system, of which the watch keeps whether the watched
// source still had its name (the size is -1).
extern "C" int syncfs(int fd)
{
    using Sync = int (*)(int);
    const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "syncfs"));
    if (flushWatch)
        flushWatch->seen.push_back({-1, entryExists(flushWatch->source)});
    return real(fd);
}
extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset)
{
    using Write = ssize_t (*)(int, const void*, size_t, off_t);
    const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "pwrite"));
    if (fullDisk) {
        if (fullDisk->room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        size = std::min(size, static_cast<size_t>(fullDisk->room));
        fullDisk->room -= static_cast<qint64>(size);
    }
    return real(fd, bytes, size, offset);
}

class TransfersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> disk_; // in the build tree
    std::unique_ptr<QTemporaryDir> shm_;  // on another file system, when there is one
    QString from_;                        // each ends with "/"
    QString to_;
    QString trash_;
    QString other_;

    static QString folderIn(const QTemporaryDir& dir, const QString& name)
    {
        QString folder = dir.filePath(name) + "/";
        QDir().mkpath(folder);
        return folder;
    }
    // A folder on another file system than the destinations, or a skip.
    QString otherFileSystem()
    {
        if (!shm_->isValid() || statOf(shm_->path()).st_dev == statOf(to_).st_dev)
            return {};
        return other_;
    }
    static Transfer pasteOf(const QString& source, const QString& folder, bool cut)
    {
        return {.source = source, .destination = folder + QFileInfo(source).fileName(), .move = cut};
    }
    // Runs `transfer` while its source's flushes are watched.
    static std::pair<TransferResult, std::vector<Flush>> watchingFlushes(const Transfer& transfer)
    {
        FlushWatch watch{.source = transfer.source, .seen = {}};
        flushWatch = &watch;
        TransferResult result = runTransfer(transfer);
        flushWatch = nullptr;
        return {std::move(result), std::move(watch.seen)};
    }
    static void check(bool sourceStays, const QString& source, const QByteArray& bytes)
    {
        QCOMPARE(entryExists(source), sourceStays);
        if (sourceStays)
            QCOMPARE(readFile(source), bytes);
    }

private slots:
    void init()
    {
        disk_ = std::make_unique<QTemporaryDir>(QDir::currentPath() + "/transfers-XXXXXX");
        shm_ = std::make_unique<QTemporaryDir>("/dev/shm/brambleden-transfers-XXXXXX");
        QVERIFY(disk_->isValid());
        from_ = folderIn(*disk_, "from");
        to_ = folderIn(*disk_, "to");
        trash_ = folderIn(*disk_, "Trash");
        other_ = shm_->isValid() ? folderIn(*shm_, "other") : QString();
    }
    // Qt's own removal cannot reach a name that is not UTF-8.
    void cleanup()
    {
        std::error_code ignored;
        std::filesystem::remove_all(hostFsPath(disk_->path()), ignored);
    }

    // A Paste or Remove planned while another transfer is queued for the same name
    // finds the name taken: Paste asks, Keep both and Remove take the next free one.
    void namesOfTransfersUnderWayAreTaken()
    {
        QVERIFY(writeFile(from_ + "a.txt", "second"));
        ClaimedNames claimed;
        claimed.claim(to_ + "a.txt");
        claimed.claim(to_ + "../Trash/a.txt"); // another way of writing the Trash
        QStringList asked;
        const FileClipboard picked{
            .path = from_ + "a.txt", .name = "a.txt", .cut = true, .pathOnHost = from_ + "a.txt"};
        const std::optional<Transfer> paste =
            planPaste(picked, to_, answering(ReplaceChoice::KeepBoth, asked), claimed);
        QCOMPARE(asked, QStringList{"a.txt"});
        QVERIFY(paste);
        QCOMPARE(paste->destination, to_ + "a (2).txt");
        QVERIFY(!paste->replaces);
        QCOMPARE(planRemoval(from_ + "a.txt", "a.txt", trash_, claimed).destination, trash_ + "a (2).txt");

        const std::optional<Transfer> replace =
            planPaste(picked, to_, answering(ReplaceChoice::Replace, asked), claimed);
        QVERIFY(replace && replace->replaces);
        claimed.release(to_ + "a.txt");
        QCOMPARE(planPaste(picked, to_, answering(ReplaceChoice::Cancel, asked), claimed)->destination, to_ + "a.txt");
    }

    // Another entry that takes the planned name before the transfer puts its file in
    // place is never replaced: a Paste fails and keeps its source, a Remove takes
    // the next free name in the Trash.
    void nameTakenAfterThePlanIsNeverReplaced_data()
    {
        QTest::addColumn<bool>("acrossFileSystems");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("removal");
        QTest::newRow("copy") << false << false << false;
        QTest::newRow("cut") << false << true << false;
        QTest::newRow("remove") << false << true << true;
        QTest::newRow("copy across file systems") << true << false << false;
        QTest::newRow("cut across file systems") << true << true << false;
        QTest::newRow("remove across file systems") << true << true << true;
    }
    void nameTakenAfterThePlanIsNeverReplaced()
    {
        QFETCH(bool, acrossFileSystems);
        QFETCH(bool, move);
        QFETCH(bool, removal);
        const QString from = acrossFileSystems ? otherFileSystem() : from_;
        if (from.isEmpty())
            QSKIP("/dev/shm is on the build tree's file system");
        QVERIFY(writeFile(from + "a.txt", "mine"));
        const QString folder = removal ? trash_ : to_;
        const Transfer transfer =
            removal ? planRemoval(from + "a.txt", "a.txt", trash_, ClaimedNames()) : pasteOf(from + "a.txt", to_, move);
        QCOMPARE(transfer.destination, folder + "a.txt");
        QVERIFY(writeFile(folder + "a.txt", "theirs")); // another program, meanwhile

        const TransferResult result = runTransfer(transfer);
        QCOMPARE(readFile(folder + "a.txt"), QByteArray("theirs"));
        if (removal) {
            QCOMPARE(result.error, QString());
            QCOMPARE(entriesOf(folder), (QStringList{"a (2).txt", "a.txt"}));
            QCOMPARE(readFile(folder + "a (2).txt"), QByteArray("mine"));
            check(false, from + "a.txt", {});
        } else {
            QCOMPARE(result.outcome, CopyOutcome::Failed);
            QVERIFY2(result.error.endsWith(": File exists"), qPrintable(result.error));
            QCOMPARE(entriesOf(folder), QStringList{"a.txt"});
            check(true, from + "a.txt", "mine");
        }
    }

    // Cut+Paste and Remove within one file system rename: the same file, with its
    // private mode and its time. Across file systems the copy keeps mode, owner and
    // times, as `mv` does.
    void moveKeepsTheFilesAttributes_data()
    {
        QTest::addColumn<bool>("acrossFileSystems");
        QTest::addColumn<bool>("removal");
        QTest::newRow("cut") << false << false;
        QTest::newRow("remove") << false << true;
        QTest::newRow("cut across file systems") << true << false;
        QTest::newRow("remove across file systems") << true << true;
    }
    void moveKeepsTheFilesAttributes()
    {
        QFETCH(bool, acrossFileSystems);
        QFETCH(bool, removal);
        const QString from = acrossFileSystems ? otherFileSystem() : from_;
        if (from.isEmpty())
            QSKIP("/dev/shm is on the build tree's file system");
        const QString source = from + "private.txt";
        QVERIFY(writeFile(source, "secret"));
        constexpr uid_t kOwner = 4321; // tests run as root, which may give files away
        const bool ownerGiven = chown(QFile::encodeName(source).constData(), kOwner, kOwner) == 0;
        QCOMPARE(chmod(QFile::encodeName(source).constData(), 02640), 0); // with set-group-ID
        setTimes(source, kLongAgo);
        const struct stat before = statOf(source);

        const Transfer transfer =
            removal ? planRemoval(source, "private.txt", trash_, ClaimedNames()) : pasteOf(source, to_, true);
        QCOMPARE(runTransfer(transfer).error, QString());
        QVERIFY(!entryExists(source));
        const struct stat after = statOf(transfer.destination);
        QCOMPARE(readFile(transfer.destination), QByteArray("secret"));
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(after.st_mtim.tv_sec, kLongAgo);
        if (ownerGiven)
            QCOMPARE(after.st_uid, kOwner);
        if (!acrossFileSystems)
            QCOMPARE(after.st_ino, before.st_ino);
    }

    // A copy keeps the source's mode bits (as the umask lets it) and its holes: a
    // sparse file does not become zeros on the disk.
    void copyKeepsModeAndHoles_data()
    {
        QTest::addColumn<bool>("acrossFileSystems");
        QTest::newRow("one file system") << false;
        QTest::newRow("across file systems") << true;
    }
    void copyKeepsModeAndHoles()
    {
        QFETCH(bool, acrossFileSystems);
        const QString from = acrossFileSystems ? otherFileSystem() : from_;
        if (from.isEmpty())
            QSKIP("/dev/shm is on the build tree's file system");
        constexpr qint64 kSize = qint64{64} << 20;
        const QString source = from + "sparse.img";
        {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("head") == 4);
            QVERIFY(file.seek(kSize / 2) && file.write("middle") == 6);
            QVERIFY(file.resize(kSize));
        }
        QCOMPARE(chmod(QFile::encodeName(source).constData(), 0750), 0);
        QVERIFY(statOf(source).st_blocks * 512 < (qint64{4} << 20));

        const Transfer copy = pasteOf(source, to_, false);
        QCOMPARE(runTransfer(copy).error, QString());
        const struct stat copied = statOf(copy.destination);
        QCOMPARE(copied.st_size, kSize);
        QVERIFY2(copied.st_blocks * 512 < (qint64{4} << 20), qPrintable(QString::number(copied.st_blocks)));
        QCOMPARE(copied.st_mode & 0777, 0750 & ~currentUmask());
        QFile file(copy.destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("head"));
        QVERIFY(file.seek(kSize / 2 - 2));
        QCOMPARE(file.read(8), QByteArray("\0\0middle", 8));
    }

    // Links are copied, moved and removed as links, whatever they lead to, also
    // nowhere; what they lead to stays as it was.
    void linksTravelAsLinks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("removal");
        QTest::addColumn<bool>("acrossFileSystems");
        for (const char* target : {"a.txt", "gone.txt", "sub", "/dev/zero"}) {
            QTest::addRow("copy of a link to %s", target) << target << false << false << false;
            QTest::addRow("cut of a link to %s", target) << target << true << false << false;
            QTest::addRow("removal of a link to %s", target) << target << true << true << false;
        }
        QTest::newRow("removal across file systems") << "a.txt" << true << true << true;
        QTest::newRow("copy across file systems") << "/dev/zero" << false << false << true;
    }
    void linksTravelAsLinks()
    {
        QFETCH(QString, target);
        QFETCH(bool, move);
        QFETCH(bool, removal);
        QFETCH(bool, acrossFileSystems);
        const QString from = acrossFileSystems ? otherFileSystem() : from_;
        if (from.isEmpty())
            QSKIP("/dev/shm is on the build tree's file system");
        QVERIFY(writeFile(from + "a.txt", "target"));
        QVERIFY(QDir().mkpath(from + "sub"));
        const QString link = from + "link";
        QVERIFY(QFile::link(target, link));

        const Transfer transfer =
            removal ? planRemoval(link, "link", trash_, ClaimedNames()) : pasteOf(link, to_, move);
        QCOMPARE(runTransfer(transfer).error, QString());
        QCOMPARE(linkTarget(transfer.destination), target);
        QCOMPARE(linkTarget(link), move ? QString("<no link>") : target);
        QCOMPARE(entryExists(link), !move);
        QCOMPARE(readFile(from + "a.txt"), QByteArray("target"));
        QVERIFY(QFileInfo(from + "sub").isDir());
    }

    // A source written to while it is copied, grown or rewritten in place, gives no
    // copy: the error box says so and a move keeps its source.
    void sourceChangedWhileCopiedIsKept_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("grows");
        QTest::newRow("copy, grown") << false << true;
        QTest::newRow("copy, rewritten") << false << false;
        QTest::newRow("move across file systems, grown") << true << true;
        QTest::newRow("move across file systems, rewritten") << true << false;
    }
    void sourceChangedWhileCopiedIsKept()
    {
        QFETCH(bool, move);
        QFETCH(bool, grows);
        const QString from = move ? otherFileSystem() : from_;
        if (from.isEmpty())
            QSKIP("/dev/shm is on the build tree's file system");
        const QString source = from + "log.bin";
        const QByteArray bytes(3 << 20, 'o');
        QVERIFY(writeFile(source, bytes));
        setTimes(source, kLongAgo);
        QByteArray changed = bytes;
        changed.replace(0, 3, "new");
        if (grows)
            changed += "more";

        bool written = false;
        const TransferResult result = runTransfer(pasteOf(source, to_, move), [&](qint64, qint64) {
            if (!std::exchange(written, true)) {
                QFile file(source);
                QVERIFY(file.open(QIODevice::ReadWrite) && file.write(changed) == changed.size());
                file.close();
                setTimes(source, kLongAgo + 60); // a time of its own, however coarse the clock
            }
        });
        QVERIFY(written);
        QCOMPARE(result.outcome, CopyOutcome::Failed);
        QVERIFY2(result.error.endsWith(": the file changed while it was copied"), qPrintable(result.error));
        check(true, source, changed);
        QCOMPARE(entriesOf(to_), QStringList());
    }

    // A disk that takes no more on the buffered path between two file systems, full
    // or at the file-size limit: the error box says so, the old file and a moved
    // source stay.
    void failedWriteAcrossFileSystemsSaysSo_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("sizeLimit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("copy onto a full disk") << false << false << "No space left on device";
        QTest::newRow("cut onto a full disk") << true << false << "No space left on device";
        QTest::newRow("copy past the file-size limit") << false << true << "File too large";
        QTest::newRow("cut past the file-size limit") << true << true << "File too large";
    }
    void failedWriteAcrossFileSystemsSaysSo()
    {
        QFETCH(bool, move);
        QFETCH(bool, sizeLimit);
        QFETCH(QString, reason);
        const QString from = otherFileSystem();
        if (from.isEmpty())
            QSKIP("/dev/shm is on the build tree's file system");
        const QByteArray bytes(64 * 1024, 'n');
        QVERIFY(writeFile(from + "big.bin", bytes));
        QVERIFY(writeFile(to_ + "big.bin", "old"));
        Transfer transfer = pasteOf(from + "big.bin", to_, move);
        transfer.replaces = true;
        TransferResult result;
        if (sizeLimit) {
            const testsupport::FileSizeLimit full(4096);
            result = runTransfer(transfer);
        } else {
            FullDisk full{.room = 5000};
            fullDisk = &full;
            result = runTransfer(transfer);
            fullDisk = nullptr;
        }
        QCOMPARE(
            result.error,
            QString("Unable to %1 \"%2big.bin\" to \"%3big.bin\": %4").arg(move ? "move" : "copy", from, to_, reason));
        QCOMPARE(readFile(to_ + "big.bin"), QByteArray("old"));
        QCOMPARE(entriesOf(to_), QStringList{"big.bin"});
        check(true, from + "big.bin", bytes);
    }

    // A move across file systems flushes its whole copy to the disk while its source
    // still has its name, whether it replaces a file or not.
    void movesCopyReachesTheDiskBeforeItsSourceGoes_data()
    {
        QTest::addColumn<bool>("replaces");
        QTest::newRow("new name") << false;
        QTest::newRow("replacing") << true;
    }
    void movesCopyReachesTheDiskBeforeItsSourceGoes()
    {
        QFETCH(bool, replaces);
        const QString from = otherFileSystem();
        if (from.isEmpty())
            QSKIP("/dev/shm is on the build tree's file system");
        const QByteArray bytes((2 << 20) + 3, 'f');
        QVERIFY(writeFile(from + "big.bin", bytes));
        if (replaces)
            QVERIFY(writeFile(to_ + "big.bin", "old"));
        Transfer transfer = pasteOf(from + "big.bin", to_, true);
        transfer.replaces = replaces;
        FlushWatch watch{.source = transfer.source, .seen = {}};
        flushWatch = &watch;
        const TransferResult result = runTransfer(transfer);
        flushWatch = nullptr;
        QCOMPARE(result.error, QString());
        QVERIFY(!entryExists(transfer.source));
        QCOMPARE(readFile(transfer.destination), bytes);
        const bool flushedWhole = std::any_of(watch.seen.begin(), watch.seen.end(), [&](const Flush& flush) {
            return flush.size == bytes.size() && flush.sourceThere;
        });
        QVERIFY(flushedWhole);
        QCOMPARE(entriesOf(to_), QStringList{"big.bin"});
    }

    // A folder moved across file systems is on the disk whole while its source
    // still has its name: each file flushed, or their file system at once.
    void foldersCopyReachesTheDiskBeforeItsSourceGoes()
    {
        const QString from = otherFileSystem();
        if (from.isEmpty())
            QSKIP("/dev/shm is on the build tree's file system");
        QVERIFY(QDir().mkpath(from + "tree/inner"));
        const QByteArray bytes(5000, 't');
        for (const char* name : {"tree/a.txt", "tree/inner/b.txt"})
            QVERIFY(writeFile(from + name, bytes));
        const Transfer transfer = pasteOf(from + "tree", to_, true);
        const auto watched = watchingFlushes(transfer);
        QCOMPARE(watched.first.error, QString());
        QVERIFY(!entryExists(transfer.source));
        QCOMPARE(readFile(to_ + "tree/inner/b.txt"), bytes);
        const auto flushedBefore = [&](qint64 size) {
            const std::vector<Flush>& flushes = watched.second;
            return std::count_if(flushes.begin(), flushes.end(),
                                 [&](const Flush& flush) { return flush.size == size && flush.sourceThere; });
        };
        QVERIFY(flushedBefore(-1) > 0 || flushedBefore(bytes.size()) == 2);
    }

    // Two hard links are one file: a copy or cut of one onto the other is left
    // alone, never asked about, never truncated and never split in two.
    void pasteOntoAHardLinkOfItselfLeavesIt_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("copy") << false;
        QTest::newRow("cut") << true;
    }
    void pasteOntoAHardLinkOfItselfLeavesIt()
    {
        QFETCH(bool, cut);
        QVERIFY(writeFile(from_ + "a.txt", "one file"));
        QCOMPARE(link(QFile::encodeName(from_ + "a.txt").constData(), QFile::encodeName(to_ + "a.txt").constData()), 0);
        const FileClipboard picked{.path = from_ + "a.txt", .name = "a.txt", .cut = cut, .pathOnHost = from_ + "a.txt"};
        QStringList asked;
        const std::optional<Transfer> paste =
            planPaste(picked, to_, answering(ReplaceChoice::Replace, asked), ClaimedNames());
        QVERIFY(paste);
        QCOMPARE(asked, QStringList{});
        QCOMPARE(runTransfer(*paste).outcome, CopyOutcome::SameFile);
        const auto direct = cut ? moveFile : copyFile;
        QCOMPARE(direct(from_ + "a.txt", to_ + "a.txt", {}).outcome, CopyOutcome::SameFile);
        for (const QString& name : {from_ + "a.txt", to_ + "a.txt"})
            QCOMPARE(readFile(name), QByteArray("one file"));
        QCOMPARE(statOf(to_ + "a.txt").st_nlink, nlink_t(2));
    }

    // In a folder whose name is not UTF-8, onto a name as long as names go that is
    // not UTF-8 either, what a transfer keeps hidden meanwhile lies in that same
    // folder and goes when it is done: a replaced link, a file moved in from
    // another file system over the one it replaces, a leftover given back.
    void hiddenEntriesBesideNamesThatAreNotUtf8_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link replacing") << "link";
        QTest::newRow("cut across file systems replacing") << "across";
        QTest::newRow("cut beside a leftover") << "leftover";
    }
    void hiddenEntriesBesideNamesThatAreNotUtf8()
    {
        QFETCH(QString, kind);
        const QString folder = to_ + fromHostBytes("caf\xe9") + "/";
        QVERIFY(std::filesystem::create_directory(hostFsPath(folder)));
        const QByteArray longName = QByteArray(251, '\xe9') + ".txt";
        const QString entry = folder + fromHostBytes(longName);
        QVERIFY(writeByteNamed(folder, longName, "old"));
        Transfer transfer{.source = from_ + "link", .destination = entry, .replaces = true};
        QByteArray stays = longName; // the one name left in `folder`
        if (kind == "link") {
            QVERIFY(QFile::link("a.txt", transfer.source));
        } else if (kind == "across") {
            const QString from = otherFileSystem();
            if (from.isEmpty())
                QSKIP("/dev/shm is on the build tree's file system");
            QVERIFY(writeFile(from + "a.txt", "new"));
            transfer = {.source = from + "a.txt", .destination = entry, .move = true, .replaces = true};
        } else {
            QVERIFY(writeByteNamed(folder, ".moving-0123456789abcdef0123456789abcdef", "only copy"));
            transfer = {.source = entry, .destination = to_ + "moved.txt", .move = true};
            stays = "Recovered file";
        }

        QCOMPARE(runTransfer(transfer).error, QString());
        QCOMPARE(byteEntriesOf(folder), QList<QByteArray>{stays});
        if (kind == "link") {
            QCOMPARE(std::filesystem::read_symlink(hostFsPath(entry)).native(), std::string("a.txt"));
        } else if (kind == "across") {
            QCOMPARE(readByteNamed(folder, longName), QByteArray("new"));
            QVERIFY(!entryExists(transfer.source));
        } else {
            QCOMPARE(readByteNamed(folder, stays), QByteArray("only copy"));
            QCOMPARE(readFile(to_ + "moved.txt"), QByteArray("old"));
        }
    }

    // What a move stopped mid-way by an older version left hidden, the only copy of
    // a file, is given back under a name the user sees at the next move.
    void leftoverOfAnInterruptedMoveIsGivenBack()
    {
        const QString leftover = from_ + ".moving-0123456789abcdef0123456789abcdef";
        QVERIFY(writeFile(leftover, "only copy"));
        QVERIFY(writeFile(from_ + "a.txt", "moved"));
        QCOMPARE(runTransfer(pasteOf(from_ + "a.txt", to_, true)).error, QString());
        QCOMPARE(entriesOf(from_), QStringList{"Recovered file"});
        QCOMPARE(readFile(from_ + "Recovered file"), QByteArray("only copy"));
    }
};

QTEST_GUILESS_MAIN(TransfersTest)
#include "test_transfers.moc"

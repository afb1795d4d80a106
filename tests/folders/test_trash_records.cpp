// The records of a Trash shared with the user's other programs: what a record
// says, two removals of one name, and removals that fail leaving no record behind.
#include "FolderFixture.h"
#include "folders/model/FileTransfer.h"
#include "folders/model/TransferPlan.h"
#include "folders/model/TrashInfo.h"
#include "folders/model/TrashRecords.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

#include <sys/stat.h>

namespace {
// The permission bits of an entry, as the system has them.
int modeOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}
} // namespace

class TrashRecordsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString files_ = dir_.filePath("Trash/files/");
    QString info_ = dir_.filePath("Trash/info/");
    QString home_ = dir_.filePath("home/");

private slots:
    void init()
    {
        for (const QString& folder : {files_, info_, home_}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
    }

    // The path percent-encoded with its "/" kept, the local time to the second.
    void recordText()
    {
        const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 4));
        QCOMPARE(trashinfo::recordText("/home/ana/my 100% città.txt", at),
                 QByteArray("[Trash Info]\nPath=/home/ana/my%20100%25%20citt%C3%A0.txt\n"
                            "DeletionDate=2026-03-07T09:05:04\n"));
    }

    // Each removal claims a name free in files/ and in info/: a record left by
    // another program takes its name as much as a file does.
    // Records of other programs, read for the path they hold.
    void recordsHoldTheirOrigin_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("origin");
        QTest::newRow("ours") << trashinfo::recordText("/home/ana/a b.txt", QDateTime::currentDateTime())
                              << "/home/ana/a b.txt";
        QTest::newRow("relative, below the top")
            << QByteArray("[Trash Info]\nPath=Photos/a.jpg\n") << "/media/stick/Photos/a.jpg";
        QTest::newRow("written with CR LF")
            << QByteArray("[Trash Info]\r\nPath=/tmp/x%0D\r\nDeletionDate=\r\n") << "/tmp/x\r";
        QTest::newRow("no path") << QByteArray("[Trash Info]\nDeletionDate=2026-01-01T00:00:00\n") << "";
    }
    void recordsHoldTheirOrigin()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, origin);
        QCOMPARE(trashinfo::originIn(record, QStringLiteral("/media/stick/")), origin);
    }

    void claimsANameFreeInBothFolders()
    {
        const TrashRecords records(info_);
        const QDateTime at = QDateTime::currentDateTime();
        QVERIFY(writeFile(info_ + "a (2).txt.trashinfo", "someone else's"));
        QCOMPARE(records.claim(files_, "a.txt", "/x/a.txt", at), QString("a.txt"));
        QCOMPARE(records.claim(files_, "a.txt", "/y/a.txt", at), QString("a (3).txt"));
        QCOMPARE(entriesOf(info_), (QStringList{"a (2).txt.trashinfo", "a (3).txt.trashinfo", "a.txt.trashinfo"}));
        QVERIFY(readFile(info_ + "a (3).txt.trashinfo").contains("Path=/y/a.txt\n"));
        records.forget("a.txt");
        QVERIFY(!QFile::exists(info_ + "a.txt.trashinfo"));
    }

    // A removal that cannot move its file keeps the file where it was and leaves
    // no record: a missing source, a source that cannot be removed.
    void failedRemovalLeavesNoRecord()
    {
        QFile unremovable(home_ + "kept.txt");
        QVERIFY(unremovable.open(QIODevice::ReadWrite));
        const QString fdLink = QStringLiteral("/proc/self/fd/%1").arg(unremovable.handle());
        for (const QString& source : {home_ + "gone.txt", fdLink}) {
            const Transfer removal = planRemoval(source, QFileInfo(source).fileName(), files_, ClaimedNames(), info_);
            const TransferResult result = runTransfer(removal);
            QVERIFY2(result.outcome == CopyOutcome::Failed, qPrintable(source));
            QVERIFY(!result.error.isEmpty());
            QCOMPARE(entriesOf(files_), QStringList{});
            QCOMPARE(entriesOf(info_), QStringList{});
        }
    }

    void removalRecordsWhereTheFileCameFrom()
    {
        QVERIFY(writeFile(home_ + "b.txt", "bytes"));
        QVERIFY(writeFile(files_ + "b.txt", "older"));
        const TransferResult result = runTransfer(planRemoval(home_ + "b.txt", "b.txt", files_, ClaimedNames(), info_));
        QCOMPARE(result.outcome, CopyOutcome::Copied);
        QCOMPARE(entriesOf(home_), QStringList{});
        QCOMPARE(readFile(files_ + "b (2).txt"), QByteArray("bytes"));
        QCOMPARE(entriesOf(info_), QStringList{"b (2).txt.trashinfo"});
        QVERIFY(readFile(info_ + "b (2).txt.trashinfo").contains("\nPath=" + QFile::encodeName(home_) + "b.txt\n"));
    }

    // What a Paste in the Trash window brings in is recorded like a removal: under
    // a name free in both folders, never replacing and so never asking; a copy of
    // an entry already there keeps where that entry came from; a cut entry pasted
    // back into the Trash stays as it was.
    void pasteIntoTheTrashRecordsEachEntry()
    {
        QVERIFY(writeFile(home_ + "c.txt", "copied"));
        QVERIFY(writeFile(home_ + "m.txt", "moved"));
        const auto noQuestion = [](const QString&) {
            QTest::qFail("nothing is replaced in the Trash, so nothing is asked", __FILE__, __LINE__);
            return ReplaceChoice::Cancel;
        };
        const auto paste = [&](const QString& folder, const QString& name, bool cut) {
            const FileClipboard picked{.path = folder + name, .name = name, .cut = cut, .pathOnHost = folder + name};
            const std::optional<Transfer> transfer =
                planPasteIntoTrash(picked, files_, info_, noQuestion, ClaimedNames());
            return transfer ? runTransfer(*transfer).outcome : CopyOutcome::Failed;
        };
        const auto origin = [&](const QString& name) { return TrashRecords(info_).recordedOrigin(name); };

        QCOMPARE(paste(home_, "c.txt", false), CopyOutcome::Copied);
        QCOMPARE(paste(home_, "c.txt", false), CopyOutcome::Copied);
        QCOMPARE(paste(home_, "m.txt", true), CopyOutcome::Copied);
        QCOMPARE(paste(files_, "c.txt", false), CopyOutcome::Copied);
        QCOMPARE(paste(files_, "m.txt", true), CopyOutcome::SameFile);

        QCOMPARE(entriesOf(home_), QStringList{"c.txt"});
        const QStringList names{"c (2).txt", "c (3).txt", "c.txt", "m.txt"};
        QCOMPARE(entriesOf(files_), names);
        for (const QString& name : names) {
            QVERIFY2(readFile(info_ + name + ".trashinfo").startsWith("[Trash Info]\nPath=/"), qPrintable(name));
            QCOMPARE(origin(name), QDir::cleanPath(home_ + name.left(1) + ".txt"));
        }
        QCOMPARE(entriesOf(info_).size(), names.size());
        QCOMPARE(readFile(files_ + "m.txt"), QByteArray("moved"));
    }

    // A restore whose move fails (here a folder stands where it would go) keeps the
    // entry in the Trash with its record, so another program can still restore it.
    void failedRestoreKeepsEntryAndRecord()
    {
        QVERIFY(writeFile(home_ + "r.txt", "bytes"));
        QCOMPARE(runTransfer(planRemoval(home_ + "r.txt", "r.txt", files_, ClaimedNames(), info_)).outcome,
                 CopyOutcome::Copied);
        QVERIFY(QDir().mkpath(home_ + "r.txt"));
        const FileClipboard picked{
            .path = files_ + "r.txt", .name = "r.txt", .cut = true, .pathOnHost = files_ + "r.txt"};
        std::optional<Transfer> restore = planPaste(
            picked, home_, [](const QString&) { return ReplaceChoice::Replace; }, ClaimedNames());
        restoreFromTrash(restore, files_, info_);
        QVERIFY(restore && !restore->restoredRecord.isEmpty());
        QCOMPARE(runTransfer(*restore).outcome, CopyOutcome::Failed);
        QCOMPARE(readFile(files_ + "r.txt"), QByteArray("bytes"));
        QCOMPARE(entriesOf(info_), QStringList{"r.txt.trashinfo"});

        QVERIFY(QDir(home_ + "r.txt").removeRecursively());
        QCOMPARE(runTransfer(*restore).outcome, CopyOutcome::Copied);
        QCOMPARE(readFile(home_ + "r.txt"), QByteArray("bytes"));
        QCOMPARE(entriesOf(files_), QStringList{});
        QCOMPARE(entriesOf(info_), QStringList{});
    }

    // A folder goes to the Trash whole, with its record, and comes back whole: its
    // links stay links, also one that leads out of it or nowhere, on one file
    // system (a rename) and across two (a copy, then the source removed; a Trash
    // without records here, which a volume's own Trash would take the place of).
    void foldersGoToTheTrashWholeAndComeBack_data()
    {
        QTest::addColumn<bool>("otherFileSystem");
        QTest::newRow("one file system") << false;
        QTest::newRow("two file systems") << true;
    }
    void foldersGoToTheTrashWholeAndComeBack()
    {
        QFETCH(bool, otherFileSystem);
        std::unique_ptr<QTemporaryDir> shm;
        QString home = home_;
        if (otherFileSystem) {
            shm = std::make_unique<QTemporaryDir>("/dev/shm/trash-records-XXXXXX");
            struct stat there {
            }, here{};
            if (!shm->isValid() || stat("/dev/shm", &there) != 0 || stat(qPrintable(files_), &here) != 0 ||
                there.st_dev == here.st_dev)
                QSKIP("no second file system to move across");
            home = shm->path() + "/";
        }
        namespace fs = std::filesystem;
        const QString folder = home + "Recipes.d/";
        QVERIFY(QDir().mkpath(folder + "old"));
        QVERIFY(writeFile(folder + "soup.txt", "soup"));
        QVERIFY(writeFile(folder + "old/pie.txt", "pie"));
        fs::create_symlink("soup.txt", hostFsPath(folder + "menu"));
        fs::create_symlink(hostFsPath(home_), hostFsPath(folder + "outside"));
        fs::create_symlink("nowhere", hostFsPath(folder + "gone"));
        QVERIFY(writeFile(home_ + "untouched.txt", "x"));
        const QStringList tree = treeOf(folder);
        QCOMPARE(tree.size(), 6);

        const QString info = otherFileSystem ? QString() : info_;
        const Transfer removal = planRemoval(home + "Recipes.d", "Recipes.d", files_, ClaimedNames(), info);
        QCOMPARE(runTransfer(removal).error, QString());
        QVERIFY(!QFileInfo::exists(home + "Recipes.d"));
        QCOMPARE(treeOf(files_ + "Recipes.d"), tree);
        if (!otherFileSystem)
            QCOMPARE(TrashRecords(info_).recordedOrigin("Recipes.d"), home + "Recipes.d");

        const FileClipboard picked{
            .path = files_ + "Recipes.d", .name = "Recipes.d", .cut = true, .pathOnHost = files_ + "Recipes.d"};
        std::optional<Transfer> restore = planPaste(
            picked, home, [](const QString&) { return ReplaceChoice::Cancel; }, ClaimedNames());
        restoreFromTrash(restore, files_, info);
        QVERIFY(restore);
        QCOMPARE(runTransfer(*restore).error, QString());
        QCOMPARE(treeOf(folder), tree);
        QCOMPARE(entriesOf(files_), QStringList{});
        QCOMPARE(entriesOf(info_), QStringList{});
        QCOMPARE(entriesOf(home_).contains("untouched.txt"), true);
    }

    // A Trash that is gone is made again private to the user: no one else may read
    // what went into it.
    void trashMadeAgainIsPrivate()
    {
        QVERIFY(QDir(dir_.filePath("Trash")).removeRecursively());
        QVERIFY(writeFile(home_ + "secret.txt", "mine"));
        QCOMPARE(runTransfer(planRemoval(home_ + "secret.txt", "secret.txt", files_, ClaimedNames(), info_)).error,
                 QString());
        for (const QString& folder : {dir_.filePath("Trash"), files_, info_})
            QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(readFile(files_ + "secret.txt"), QByteArray("mine"));
    }
};

QTEST_GUILESS_MAIN(TrashRecordsTest)
#include "test_trash_records.moc"

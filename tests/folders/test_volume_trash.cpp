// The Trashes of other volumes: which one a removal from a volume's top folder
// gets, and, on a second file system of the test's own (a tmpfs mounted in a
// private mount namespace, where the test may make one), removals into it with
// records another program reads, the Trash listing it beside the home Trash,
// deleting all of both and restoring from it.
#include "FolderFixture.h"
#include "base/core/Places.h"
#include "folders/model/FileTransfer.h"
#include "folders/model/TransferPlan.h"
#include "folders/model/TrashCans.h"
#include "folders/model/TrashRecords.h"
#include "folders/trash/TrashListing.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

const QString kUser = QString::number(getuid());

int modeOf(const QString& path)
{
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// This process's own mount table, where it may mount a file system of its own
// that no one else sees and that goes with it.
bool enterPrivateMounts()
{
    return geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
           mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A record read as another program reads it: the key file's Path and DeletionDate.
QStringList recordAsAnotherProgramReadsIt(const QString& record)
{
    QSettings read(record, QSettings::IniFormat);
    return {QByteArray::fromPercentEncoding(read.value("Trash Info/Path").toByteArray()),
            read.value("Trash Info/DeletionDate").toString().left(4)};
}
} // namespace

class VolumeTrashTest : public QObject {
    Q_OBJECT

public:
    explicit VolumeTrashTest(bool privateMounts) : privateMounts_(privateMounts) {}

private:
    bool privateMounts_;
    QTemporaryDir dir_;
    QString top_ = dir_.filePath("volume/");
    TrashCan home_{.files = dir_.filePath("home/Trash/files/"), .info = dir_.filePath("home/Trash/info/")};

    void mountVolume()
    {
        if (!privateMounts_)
            QSKIP("no private mount namespace (the test runs as root to make one)");
        QVERIFY(mount("brambleden-test", qPrintable(top_), "tmpfs", 0, "mode=0755") == 0);
    }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        for (const QString& folder : {top_, dir_.filePath("home/"), dir_.filePath("elsewhere/")}) {
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
        }
    }
    void cleanup()
    {
        if (privateMounts_)
            umount2(qPrintable(top_), MNT_DETACH);
    }

    // An entry gone before its removal has no volume: no Trash is made for it there.
    void goneEntryMakesNoVolumeTrash()
    {
        mountVolume();
        QVERIFY(QDir().mkpath(top_ + "docs"));
        QCOMPARE(trashFor(top_ + "docs/gone.txt", home_), home_);
        QCOMPARE(entriesOf(top_), QStringList{"docs"});
    }

    // The shared .Trash serves only as a sticky folder that is no link; anything
    // else there gives way to the user's own .Trash-$uid, made private. A
    // .Trash-$uid that is not the user's own folder gives no Trash at all.
    void whichVolumeTrash_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("trash"); // relative to the top; "" for none
        QTest::newRow("nothing there") << ""
                                       << ".Trash-%1/";
        QTest::newRow("shared sticky .Trash") << "sticky"
                                              << ".Trash/%1/";
        QTest::newRow(".Trash not sticky") << "plain"
                                           << ".Trash-%1/";
        QTest::newRow(".Trash a link to a sticky folder") << "link"
                                                          << ".Trash-%1/";
        QTest::newRow(".Trash-$uid a link") << "own link"
                                            << "";
        QTest::newRow(".Trash-$uid a file") << "own file"
                                            << "";
    }
    void whichVolumeTrash()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, trash);
        const QString shared = top_ + ".Trash";
        const QString own = top_ + ".Trash-" + kUser;
        QVERIFY(chmod(qPrintable(dir_.filePath("elsewhere")), 01777) == 0);
        if (setUp == "sticky" || setUp == "plain") {
            QVERIFY(QDir().mkpath(shared));
            QVERIFY(chmod(qPrintable(shared), setUp == "sticky" ? 01777 : 0777) == 0);
        } else if (setUp == "link") {
            QVERIFY(QFile::link(dir_.filePath("elsewhere"), shared));
        } else if (setUp == "own link") {
            QVERIFY(QFile::link(dir_.filePath("elsewhere"), own));
        } else if (setUp == "own file") {
            QVERIFY(writeFile(own, "x"));
        }

        const std::optional<TrashCan> can = usableVolumeTrash(top_, kUser);
        if (trash.isEmpty()) {
            QVERIFY(!can);
            QCOMPARE(entriesOf(dir_.filePath("elsewhere")), QStringList());
            return;
        }
        QVERIFY(can);
        const QString folder = top_ + trash.arg(kUser);
        QCOMPARE(can->files, folder + "files/");
        QCOMPARE(can->info, folder + "info/");
        QCOMPARE(can->top, top_);
        for (const QString& made : {folder, can->files, can->info})
            QCOMPARE(modeOf(made), 0700);
    }

    // On a second file system a removal stays on it, in its Trash, with a record
    // whose path is relative to the volume's top; one from the home's file system
    // goes to the home Trash with a whole path.
    void removalGoesToTheTrashOfItsFileSystem()
    {
        mountVolume();
        QVERIFY(QDir().mkpath(top_ + "photos/2026"));
        QVERIFY(writeFile(top_ + "photos/2026/beach.png", "sand"));
        QVERIFY(writeFile(top_ + "photos/2026/album", "list"));
        QVERIFY(QDir().mkpath(top_ + "photos/2026/raw"));
        QVERIFY(writeFile(dir_.filePath("home/notes.txt"), "notes"));
        const TrashCan volume = ownVolumeTrash(top_, kUser);
        QCOMPARE(trashFor(top_ + "photos/2026/beach.png", home_), volume);
        QCOMPARE(trashFor(dir_.filePath("home/notes.txt"), home_), home_);

        for (const char* name : {"beach.png", "raw"}) {
            const QString source = top_ + "photos/2026/" + name;
            QCOMPARE(runTransfer(planRemoval(source, name, home_.files, ClaimedNames(), home_.info)).error, QString());
            QVERIFY(!QFileInfo::exists(source));
            QCOMPARE(recordAsAnotherProgramReadsIt(volume.info + name + ".trashinfo"),
                     (QStringList{QStringLiteral("photos/2026/") + name, QDate::currentDate().toString("yyyy")}));
        }
        QCOMPARE(readFile(volume.files + "beach.png"), QByteArray("sand"));
        QVERIFY(QFileInfo(volume.files + "raw").isDir());
        QCOMPARE(TrashRecords(volume.info, volume.top).recordedOrigin("beach.png"), top_ + "photos/2026/beach.png");
        QCOMPARE(runTransfer(
                     planRemoval(dir_.filePath("home/notes.txt"), "notes.txt", home_.files, ClaimedNames(), home_.info))
                     .error,
                 QString());
        QCOMPARE(recordAsAnotherProgramReadsIt(home_.info + "notes.txt.trashinfo").first(),
                 dir_.filePath("home/notes.txt"));
    }

    // A read-only volume has no Trash to make: its folder would be copied to the
    // home Trash and could not go, leaving two of it. Nothing moves, and nothing
    // is left in the home Trash, neither entry nor record.
    void readOnlyVolumeKeepsItsFolder()
    {
        mountVolume();
        QVERIFY(QDir().mkpath(top_ + "kept/inner"));
        QVERIFY(writeFile(top_ + "kept/inner/a.txt", "a"));
        QVERIFY(mount("brambleden-test", qPrintable(top_), "tmpfs", MS_REMOUNT | MS_RDONLY, "mode=0755") == 0);
        QVERIFY(makeTrashFolders(home_.files, home_.info));
        const TransferResult result =
            runTransfer(planRemoval(top_ + "kept", "kept", home_.files, ClaimedNames(), home_.info));
        QCOMPARE(result.outcome, CopyOutcome::Failed);
        QVERIFY2(result.error.endsWith("cannot be removed: Read-only file system"), qPrintable(result.error));
        QCOMPARE(readFile(top_ + "kept/inner/a.txt"), QByteArray("a"));
        QCOMPARE(entriesOf(home_.files), QStringList());
        QCOMPARE(entriesOf(home_.info), QStringList());
    }

    // The Trash lists the volume's entries after the home Trash's, reaches each in
    // its own Trash, restores one with its record, and deletes all of both.
    void trashListsAndEmptiesEveryVolume()
    {
        mountVolume();
        QVERIFY(makeTrashFolders(home_.files, home_.info));
        QVERIFY(writeFile(home_.files + "home.txt", "h"));
        QVERIFY(QDir().mkpath(top_ + "docs"));
        for (const char* name : {"a.txt", "b.txt"}) {
            QVERIFY(writeFile(top_ + "docs/" + name, name));
            QCOMPARE(
                runTransfer(planRemoval(top_ + "docs/" + name, name, home_.files, ClaimedNames(), home_.info)).outcome,
                CopyOutcome::Copied);
        }
        const TrashCan volume = ownVolumeTrash(top_, kUser);
        // Sorted as one listing, each entry still reached in its own Trash.
        TrashListing trash(home_.files, kDesignSize, measureCaption, home_.info, ListingOrder::FoldersFirstNatural);
        QCOMPARE(captions(trash.grid()), (QStringList{"a.txt", "b.txt", "home.txt"}));
        // The window follows every Trash it lists, the volume's too.
        // (The machine's own volumes may hold Trashes of the user's as well.)
        const QStringList followed = trash.listedFolders();
        QCOMPARE(followed.first(), trash.folderOnHost());
        QVERIFY2(followed.contains(volume.files), qPrintable(followed.join(' ')));
        const int b = indexOf(trash.grid(), "b.txt");
        QCOMPARE(trash.entryOnHost(b), volume.files + "b.txt");
        QCOMPARE(trash.entryOnHost(indexOf(trash.grid(), "home.txt")), home_.files + "home.txt");

        const FileClipboard picked{
            .path = trash.entryPath(b), .name = "b.txt", .cut = true, .pathOnHost = trash.entryOnHost(b)};
        std::optional<Transfer> restore = planPaste(
            picked, top_ + "docs/", [](const QString&) { return ReplaceChoice::Cancel; }, ClaimedNames());
        restoreFromTrash(restore, home_.files, home_.info);
        QVERIFY(restore);
        QCOMPARE(runTransfer(*restore).error, QString());
        QCOMPARE(readFile(top_ + "docs/b.txt"), QByteArray("b.txt"));
        QCOMPARE(entriesOf(volume.info), QStringList{"a.txt.trashinfo"});

        trash.list();
        QCOMPARE(captions(trash.grid()), (QStringList{"a.txt", "home.txt"}));
        trash.deleteAll();
        trash.list();
        QCOMPARE(trash.grid().count(), 0);
        for (const QString& folder : {home_.files, volume.files, volume.info})
            QCOMPARE(entriesOf(folder), QStringList());
    }
};

int main(int argc, char** argv)
{
    const bool privateMounts = enterPrivateMounts(); // before any thread starts
    QCoreApplication app(argc, argv);
    VolumeTrashTest test(privateMounts);
    return QTest::qExec(&test, argc, argv);
}

#include "test_volume_trash.moc"

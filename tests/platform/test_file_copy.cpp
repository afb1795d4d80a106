// A copy written aside by the kernel's copy path: what the finished file takes over
// from the file it replaces, what a pending or dropped copy shows in its folder, and
// the files the kernel cannot copy itself.
#include "platform/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <memory>

namespace {

std::filesystem::path pathOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t permissionsOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

mode_t currentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

class FileCopyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString folder_; // ends with "/"

    QStringList entries() const
    {
        return QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

private slots:
    void init()
    {
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
        folder_ = tmp_->path() + "/";
        QVERIFY(writeFile(folder_ + "source.bin", "new bytes"));
        QVERIFY(chmod(QFile::encodeName(folder_ + "source.bin").constData(), 0754) == 0);
    }

    // Nothing shows in the folder until the copy is put in place, and a dropped copy
    // leaves the folder as it was.
    void pendingCopyShowsNothing()
    {
        {
            platform::PendingCopy dropped(pathOf(folder_ + "copy.bin"));
            QVERIFY(!dropped.write(pathOf(folder_ + "source.bin"), {}));
            QCOMPARE(entries(), QStringList{"source.bin"});
        }
        QCOMPARE(entries(), QStringList{"source.bin"});
        platform::PendingCopy copy(pathOf(folder_ + "copy.bin"));
        QVERIFY(!copy.write(pathOf(folder_ + "source.bin"), {}));
        QCOMPARE(copy.copied(), 9);
        QVERIFY(!copy.commit(platform::Durability::Cached, platform::Placing::New));
        QCOMPARE(entries(), (QStringList{"copy.bin", "source.bin"}));
        QCOMPARE(readFile(folder_ + "copy.bin"), QByteArray("new bytes"));
    }

    // A copy takes the source's permissions as the umask lets it, new or replacing
    // a file, as a file manager's copy does. A link as the destination stays and its
    // file is replaced, also one that leads nowhere yet.
    void copyTakesTheSourcesPermissions_data()
    {
        QTest::addColumn<bool>("replaces");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("new file") << false << false;
        QTest::newRow("replaced file") << true << false;
        QTest::newRow("link to a file") << true << true;
        QTest::newRow("link leading nowhere") << false << true;
    }
    void copyTakesTheSourcesPermissions()
    {
        QFETCH(bool, replaces);
        QFETCH(bool, throughLink);
        const QString file = folder_ + "older.bin";
        if (replaces) {
            QVERIFY(writeFile(file, "older"));
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                    QFile::ReadOther | QFile::WriteOther));
        }
        const QString destination = throughLink ? folder_ + "link.bin" : file;
        if (throughLink)
            QVERIFY(QFile::link("older.bin", destination));

        platform::PendingCopy copy(pathOf(destination));
        QVERIFY(!copy.write(pathOf(folder_ + "source.bin"), {}));
        QCOMPARE(readFile(destination), replaces ? QByteArray("older") : QByteArray());
        QVERIFY(!copy.commit(platform::Durability::Flushed, platform::Placing::Replacing));

        QCOMPARE(readFile(file), QByteArray("new bytes"));
        QCOMPARE(permissionsOf(file), mode_t{0754 & ~currentUmask()});
        QCOMPARE(QFileInfo(destination).isSymLink(), throughLink);
    }

    // A file whose size says nothing of its bytes, which the kernel's copy takes
    // for empty, is read to its end.
    void fileOfNoSizeIsReadToItsEnd()
    {
        const QByteArray expected = readFile("/proc/version");
        QVERIFY(!expected.isEmpty());
        QCOMPARE(QFileInfo("/proc/version").size(), 0);
        platform::PendingCopy copy(pathOf(folder_ + "version"));
        qint64 told = 0;
        QVERIFY(!copy.write("/proc/version", [&](std::int64_t copied) { told = copied; }));
        QCOMPARE(told, expected.size());
        QVERIFY(!copy.commit(platform::Durability::Cached, platform::Placing::New));
        QCOMPARE(readFile(folder_ + "version"), expected);
    }

    void failuresGiveTheSystemsError()
    {
        platform::PendingCopy missing(pathOf(folder_ + "copy.bin"));
        QCOMPARE(missing.write(pathOf(folder_ + "gone.bin"), {}),
                 std::make_error_code(std::errc::no_such_file_or_directory));
        platform::PendingCopy noFolder(pathOf(folder_ + "no folder/copy.bin"));
        QCOMPARE(noFolder.write(pathOf(folder_ + "source.bin"), {}),
                 std::make_error_code(std::errc::no_such_file_or_directory));
        QCOMPARE(entries(), QStringList{"source.bin"});
    }
};

QTEST_GUILESS_MAIN(FileCopyTest)
#include "test_file_copy.moc"

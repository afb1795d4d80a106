// The file-backed registry of the x11 host, always under a temporary config folder.
#include "platform/file/AutostartEntry.h"
#include "platform/file/FileRegistry.h"
#include "tests/support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {
const std::string kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::string kRunOnceKey = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
// Has a backslash at both ends on purpose: the test opens the same key again without them and in
// lower case.
const std::string kPolicyKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer\\";
} // namespace

// One registry_ serves all the tests while init() changes the config folder under it, so the
// registry has to follow XDG_CONFIG_HOME at each use and not keep the path it found first.
class FileRegistryTest : public QObject {
    Q_OBJECT
private:
    // Giving it a new folder removes the one of the test before, with its store file and autostart
    // entries.
    std::unique_ptr<QTemporaryDir> config_;
    file::FileRegistry registry_;

    QString autostart() const { return QString::fromStdString(file::FileRegistry::autostartFile()); }

private slots:
    void init()
    {
        config_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid());
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
        // Stops the test if the store path does not follow the variable; the tests would otherwise
        // write to the user's own configuration.
        QVERIFY(QString::fromStdString(file::FileRegistry::storeFile()).startsWith(config_->path()));
    }

    // The same open is tried twice before the key is created, to show that a failed open leaves no
    // key behind for the next one to find.
    void missingKeyIsNotCreatedWithoutCreate()
    {
        QVERIFY(!registry_.openKey(RegistryRoot::CurrentUser, "\\Software\\Brambleden", false));
        QVERIFY(!registry_.openKey(RegistryRoot::CurrentUser, "\\Software\\Brambleden", false));
        QVERIFY(registry_.openKey(RegistryRoot::CurrentUser, "\\Software\\Brambleden", true));
        QVERIFY(registry_.openKey(RegistryRoot::CurrentUser, "\\Software\\Brambleden", false));
        // The two roots are apart.
        QVERIFY(!registry_.openKey(RegistryRoot::LocalMachine, "\\Software\\Brambleden", false));
    }

    void theUsersDesktopSettingsKeyAlwaysExists()
    {
        // Every Windows user has it; the desktop's settings live there.
        QVERIFY(registry_.openKey(RegistryRoot::CurrentUser, "\\Control Panel\\desktop", false));
        // The parent is there as well, and is found without a leading backslash.
        QVERIFY(registry_.openKey(RegistryRoot::CurrentUser, "Control Panel", false));
        QVERIFY(!registry_.openKey(RegistryRoot::LocalMachine, "\\Control Panel\\desktop", false));
    }

    void keyPathsAreCaseAndSlashInsensitiveAndParentsExist()
    {
        QVERIFY(registry_.openKey(RegistryRoot::CurrentUser, kPolicyKey, true));
        QVERIFY(registry_.openKey(RegistryRoot::CurrentUser,
                                  "software\\microsoft\\windows\\currentversion\\policies\\explorer", false));
        // Nobody created this key by itself: it exists because a key further down was created.
        QVERIFY(registry_.openKey(RegistryRoot::CurrentUser, "Software\\Microsoft", false));
        // "Software\Micro" is the beginning of an existing path as text, but not a key. Paths have
        // to be compared by whole parts.
        QVERIFY(!registry_.openKey(RegistryRoot::CurrentUser, "Software\\Micro", false));
    }

    void valuesAreWrittenKeptAndDeleted()
    {
        auto key = registry_.openKey(RegistryRoot::CurrentUser, "Control Panel\\desktop", true);
        key->writeString("Wallpaper", "C:\\Brambleden\\System\\settings\\welcomebrambleden.bmp");
        key->writeString("TileWallpaper", "1");
        // Above 2147483647, the largest signed 32-bit number, so it shows that the value is kept
        // unsigned. It is read back below as decimal text.
        key->writeInteger("NoDesktop", 4000000000u);
        // The slash, the backslash and the percent sign belong to the name. None of them may split
        // it or be changed in the store, and the read of plain "odd" below must find nothing.
        key->writeString("odd/name\\with%", "x");

        file::FileRegistry other; // another instance reads the same store
        // Reads through the other instance, with the key's path in another case and with extra
        // backslashes.
        const auto read = [&](const std::string& name) {
            return other.readString(RegistryRoot::CurrentUser, "\\control panel\\DESKTOP\\", name);
        };
        QCOMPARE(read("wallpaper").value_or(""),
                 std::string("C:\\Brambleden\\System\\settings\\welcomebrambleden.bmp"));
        QCOMPARE(read("TileWallpaper").value_or(""), std::string("1"));
        QCOMPARE(read("NoDesktop").value_or(""), std::string("4000000000"));
        QCOMPARE(read("odd/name\\with%").value_or(""), std::string("x"));
        QVERIFY(!read("odd").has_value());

        // `other` has read the old value already, so this shows that it does not hold on to what
        // it read before.
        key->writeString("TileWallpaper", "0");
        QCOMPARE(read("TileWallpaper").value_or(""), std::string("0"));
        key->deleteValue("TileWallpaper");
        // Deleting a value that does not exist is no error and leaves the others alone.
        key->deleteValue("NeverWritten");
        QVERIFY(!read("TileWallpaper").has_value());
        QVERIFY(read("Wallpaper").has_value());
    }

    void failedWriteRaises()
    {
        auto key = registry_.openKey(RegistryRoot::CurrentUser, "Software\\Brambleden", true);
        QVERIFY(key);
        // A folder where the store file should be makes every write fail.
        const QString store = QString::fromStdString(file::FileRegistry::storeFile());
        // Also shows that creating the key has already written the store: removing a file that is
        // not there would fail.
        QVERIFY(QFile::remove(store));
        QVERIFY(QDir().mkpath(store));
        // The key was opened while the store could still be written, so the error has to come from
        // the write itself.
        QVERIFY_THROWS_EXCEPTION(RegistryError, key->writeString("Wallpaper", "x"));
        // openKey() tells the same failure by an empty result, not by an exception.
        QVERIFY(!registry_.openKey(RegistryRoot::CurrentUser, "Software\\New", true));
    }

    void startupValueIsMirroredAsAutostartEntry()
    {
        // Neither the right name under RunOnce nor another name under Run may make an autostart
        // entry; only the two together do.
        registry_.openKey(RegistryRoot::LocalMachine, kRunOnceKey, true)->writeString("Brambleden", "b.exe");
        auto run = registry_.openKey(RegistryRoot::LocalMachine, kRunKey, true);
        run->writeString("Other", "o.exe");
        QVERIFY(!QFile::exists(autostart()));

        run->writeString("Brambleden", "C:\\Program Files\\Brambleden\\Brambleden.exe");
        QFile entry(autostart());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        // The entry starts the program that is running now, here the test itself, and not the
        // Windows path written as the value.
        const QString program = QCoreApplication::applicationFilePath();
        QVERIFY(lines.contains("[Desktop Entry]"));
        QVERIFY(lines.contains("Type=Application"));
        QVERIFY(lines.contains("Exec=\"" + program + "\""));
        QVERIFY(lines.contains("Path=" + QFileInfo(program).path()));

        run->deleteValue("Other");
        QVERIFY(QFile::exists(autostart()));
        // The name is matched without regard to case here too, so this removes the value written
        // as "Brambleden" and its entry with it.
        run->deleteValue("brambleden");
        QVERIFY(!QFile::exists(autostart()));
    }

    // An entry cut short (here by a file-size limit of 40 bytes, before its Exec=
    // line) is never put in place: the entry before it stays as it was.
    void anEntryCutShortKeepsThePreviousOne()
    {
        const file::AutostartEntry entry{.fileName = "cut.desktop", .name = "Cut", .program = "/usr/bin/true"};
        QVERIFY(file::writeAutostartEntry(entry));
        const QByteArray before = testsupport::fileContents(file::autostartPath(entry.fileName));
        QVERIFY(before.contains("Exec="));
        {
            const testsupport::FileSizeLimit limit(40);
            QVERIFY(!file::writeAutostartEntry({.fileName = entry.fileName, .name = "Longer", .program = "/bin/x"}));
        }
        QCOMPARE(testsupport::fileContents(file::autostartPath(entry.fileName)), before);
        // Hidden files are listed as well, so that a half-written file left beside the entry would
        // be seen.
        QCOMPARE(QDir(config_->filePath("autostart")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"cut.desktop"});
    }
};

// The application object this makes is needed: applicationFilePath() depends on it.
QTEST_GUILESS_MAIN(FileRegistryTest)
#include "test_file_registry.moc"

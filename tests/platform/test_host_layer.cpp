// The recording host and path mapping: what every other test relies on.
#include "platform/Paths.h"
#include "platform/recording/RecordingHost.h"
#include "platform/win32/OfficePaths.h"

#include <QTest>

using namespace platform;

class HostLayerTest : public QObject {
    Q_OBJECT
private slots:
    void recordsEveryCallInOrder()
    {
        auto log = std::make_shared<CallLog>();
        Host host = makeRecordingHost(log);
        host.desktop->setDesktopIconsVisible(false);
        host.desktop->setTaskbarVisible(false);
        QVERIFY(host.desktop->setWallpaper("./a.jpg", WallpaperScope::Session));
        host.shell->open(".\\System\\bin\\shutdown.exe");
        host.shell->startOffice(OfficeProgram::Spreadsheet);
        // One statement, two log entries: the open and the write are recorded separately, so the
        // nine statements here give ten lines.
        host.registry->openKey(RegistryRoot::LocalMachine, "Software\\Run", true)->writeString("Brambleden", "b.exe");
        host.desktop->setScreenSaverActive(false);
        host.effects->setOpacity(42, 128);
        host.desktop->setTaskbarVisible(true);

        // The backends are separate objects, yet their calls must appear in the order they were
        // made across all of them.
        const std::vector<std::string> expected = {
            "desktop-icons hide",
            "taskbar hide",
            "wallpaper session ./a.jpg",
            "open .\\System\\bin\\shutdown.exe",
            "office spreadsheet",
            "registry open HKLM\\Software\\Run",
            "registry string HKLM\\Software\\Run Brambleden=b.exe",
            "screensaver off",
            "opacity 42 128",
            "taskbar show",
        };
        QCOMPARE(log->calls, expected);
        // The filter keeps the order of the calls and leaves out those in between, here the eight
        // lines between hide and show.
        QCOMPARE(log->matching("taskbar"), (std::vector<std::string>{"taskbar hide", "taskbar show"}));
    }

    void missingKeyIsOnlyMadeWhenAsked()
    {
        auto log = std::make_shared<CallLog>();
        // Keys listed here count as present from the start. They are written with the short root
        // name and without a leading backslash.
        log->existingKeys = {"HKCU\\Software\\Policies"};
        Host host = makeRecordingHost(log);

        QVERIFY(!host.registry->openKey(RegistryRoot::CurrentUser, "\\Control Panel\\desktop", false));
        // The repeat shows that a failed open does not create the key, which the empty registry
        // map then confirms.
        QVERIFY(!host.registry->openKey(RegistryRoot::CurrentUser, "\\Control Panel\\desktop", false));
        QVERIFY(log->registry.empty());
        QVERIFY(host.registry->openKey(RegistryRoot::CurrentUser, "Software\\Policies", false));

        auto created = host.registry->openKey(RegistryRoot::CurrentUser, "Software\\New", true);
        QVERIFY(created);
        created->writeInteger("NoDesktop", 1);
        // The key is found again without create, so its creation is kept in the log's state and
        // not only in the returned handle.
        QVERIFY(host.registry->openKey(RegistryRoot::CurrentUser, "Software\\New", false));
        // Integers are kept as decimal text, so 1 is compared as "1".
        QCOMPARE(log->registry["HKCU\\Software\\New"]["NoDesktop"], std::string("1"));
        // Only the two failed opens count as missing; opening with create is not recorded as a
        // miss even though the key was new.
        QCOMPARE(log->matching("registry missing").size(), 2u);
    }

    void officeProgramsAreTriedNewestFirst_data()
    {
        // The enum travels as an int, a type Qt's meta-type system already knows, and is cast back
        // where it is used.
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("executable");
        QTest::newRow("word processor") << int(OfficeProgram::WordProcessor) << "Winword.exe";
        QTest::newRow("spreadsheet") << int(OfficeProgram::Spreadsheet) << "Excel.exe";
        QTest::newRow("presentation") << int(OfficeProgram::Presentation) << "Powerpnt.exe";
    }

    void officeProgramsAreTriedNewestFirst()
    {
        QFETCH(int, program);
        QFETCH(QString, executable);
        // The whole list is compared, so order counts. For the spreadsheet it must start with
        // "C:\Programmi\Microsoft Office\Office12\Excel.exe" and end with the Office10 path.
        std::vector<std::string> expected;
        for (const char* version : {"Office12", "Office11", "Office10"})
            expected.push_back("C:\\Programmi\\Microsoft Office\\" + std::string(version) + "\\" +
                               executable.toStdString());
        QCOMPARE(win32::officeProgramPaths(static_cast<OfficeProgram>(program)), expected);
    }

    // Only the separators may change: spaces and the drive letter stay, an empty path stays empty,
    // and a path without backslashes comes back as it was.
    void nativePathMapsBackslashes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("native");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("backslashes") << ".\\System\\bin\\shutdown.exe"
                                     << "./System/bin/shutdown.exe";
        QTest::newRow("mixed") << "./Users/User1/Home\\Trash\\a b.txt"
                               << "./Users/User1/Home/Trash/a b.txt";
        QTest::newRow("drive") << "C:\\Programmi\\Winword.exe"
                               << "C:/Programmi/Winword.exe";
        QTest::newRow("already native") << "/tmp/x"
                                        << "/tmp/x";
    }

    void nativePathMapsBackslashes()
    {
        QFETCH(QString, path);
        QFETCH(QString, native);
        QCOMPARE(QString::fromStdString(nativePath(path.toStdString())), native);
    }
};

// Nothing here opens a window, so the tests run without a display.
QTEST_GUILESS_MAIN(HostLayerTest)
#include "test_host_layer.moc"

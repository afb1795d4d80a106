// The installed applications and the autostart entries as GIO reads them, from a
// table of desktop entries in this test's own XDG folders; the programs the
// entries start only leave marker files there.
#include "platform/file/AutostartFiles.h"
#include "platform/file/DmrcSession.h"
#include "platform/gio/GioDesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using platform::InstalledApplication;

namespace {
// Points at a local of main(), so root() may only be called while main() runs.
QTemporaryDir* gRoot = nullptr; // made before GIO reads its folders, in main()

QString root(const QString& path)
{
    return gRoot->filePath(path);
}

// Replaces a file that is already there, since WriteOnly truncates. QFile::open() makes no
// folders, so the missing ones above the file are made first. A failed QVERIFY leaves only this
// helper: the test is marked as failed, yet the caller goes on with its next line.
void write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// `more` is put after the Exec= line, still inside the [Desktop Entry] group, so it has to be made
// of whole lines, each with its own line end.
QByteArray entry(const char* name, const QByteArray& more = {})
{
    return "[Desktop Entry]\nType=Application\nName=" + QByteArray(name) + "\nExec=true\n" + more;
}

// The entry that starts by touching `marker` below the test's folder.
QByteArray touching(const char* name, const char* marker, const QByteArray& more = {})
{
    // The marker tells which entry ran: touching("Marker", "launched") gives an Exec= line that
    // touches markers/launched below the test's folder.
    return "[Desktop Entry]\nType=Application\nName=" + QByteArray(name) + "\nExec=touch " + root("markers/").toUtf8() +
           marker + "\n" + more;
}

// The result points into `apps`, so it lasts no longer than the list. Given a list that is a
// temporary, it may only be tested within the same expression, as the test of the later entry
// does.
const InstalledApplication* find(const std::vector<InstalledApplication>& apps, const std::string& id)
{
    const auto found = std::ranges::find(apps, id, &InstalledApplication::id);
    return found == apps.end() ? nullptr : &*found;
}
} // namespace

// The slots run in the order they are declared and share the folders main() set up; nothing is
// cleared between them. Entries and markers of an earlier slot are therefore still there in a
// later one.
class DesktopEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void theMenusApplicationsFollowTheEntriesRules()
    {
        // Lies in XDG_DATA_HOME, the only data folder with entries in this test, so what is listed
        // comes from this table.
        const QString apps = root("data/applications/");
        write(apps + "plain.desktop", entry("Plain", "Categories=Development;IDE;\nIcon=accessories-text-editor\n"));
        write(apps + "localized.desktop", entry("Clock", "Name[it]=Orologio\n"));
        write(apps + "nodisplay.desktop", entry("NoDisplay", "NoDisplay=true\n"));
        write(apps + "hidden.desktop", entry("Hidden", "Hidden=true\n"));
        // This entry, the next and not-here.desktop come out right only if the current desktop
        // counts as Brambleden.
        write(apps + "only-here.desktop", entry("OnlyHere", "OnlyShowIn=Brambleden;\n"));
        write(apps + "only-elsewhere.desktop", entry("OnlyElsewhere", "OnlyShowIn=GNOME;KDE;\n"));
        write(apps + "not-here.desktop", entry("NotHere", "NotShowIn=Brambleden;\n"));
        write(apps + "tryexec-missing.desktop", entry("Missing", "TryExec=no-such-program-anywhere\n"));
        write(apps + "tryexec-present.desktop", entry("Present", "TryExec=sh\n"));
        write(apps + "icon-file.desktop", entry("IconFile", "Icon=" + root("icon.png").toUtf8() + "\n"));
        // An entry in a subfolder gets its id from the path with "-" for "/": vendor/sub.desktop
        // is looked up as vendor-sub.desktop below.
        write(apps + "vendor/sub.desktop", entry("Sub"));
        write(apps + "marker.desktop", touching("Marker", "launched"));

        platform::gio::GioDesktopEntries entries;
        const std::vector<InstalledApplication> listed = entries.applications();
        for (const char* gone : {"nodisplay.desktop", "hidden.desktop", "only-elsewhere.desktop", "not-here.desktop",
                                 "tryexec-missing.desktop"})
            QVERIFY2(!find(listed, gone), gone);
        for (const char* shown :
             {"plain.desktop", "only-here.desktop", "tryexec-present.desktop", "vendor-sub.desktop"})
            QVERIFY2(find(listed, shown), shown);

        // Cannot be null here: the loop above has already left the test if this entry was not
        // listed.
        const InstalledApplication* plain = find(listed, "plain.desktop");
        QCOMPARE(plain->name, "Plain");
        QCOMPARE(plain->categories, "Development;IDE;");
        QCOMPARE(plain->icon, "accessories-text-editor");
        QCOMPARE(plain->command, "true");
        QCOMPARE(find(listed, "localized.desktop")->name, "Orologio"); // LANGUAGE=it
        QCOMPARE(QString::fromStdString(find(listed, "icon-file.desktop")->icon), root("icon.png"));
    }

    void anEntryInstalledWhileRunningIsListedAfterTheChangeIsTold()
    {
        platform::gio::GioDesktopEntries entries;
        int changes = 0;
        // The callback holds a reference to the local counter. It is set before the file is
        // written, so that the change cannot be missed.
        entries.watch([&] { ++changes; });
        QVERIFY(!find(entries.applications(), "later.desktop"));
        write(root("data/applications/later.desktop"), entry("Later"));
        // Runs the event loop while it waits, up to ten seconds. Any count above zero will do,
        // since one written file may be told as more than one change.
        QTRY_VERIFY_WITH_TIMEOUT(changes > 0, 10000);
        QVERIFY(find(entries.applications(), "later.desktop"));

        // Back to zero, as the count left from the installation would end the next wait at once.
        changes = 0;
        QVERIFY(QFile::remove(root("data/applications/later.desktop")));
        QTRY_VERIFY_WITH_TIMEOUT(changes > 0, 10000);
        QVERIFY(!find(entries.applications(), "later.desktop"));
    }

    void launchStartsTheEntrysCommand()
    {
        platform::gio::GioDesktopEntries entries;
        // The entry was written by theMenusApplicationsFollowTheEntriesRules(), which has to run
        // before this slot.
        QVERIFY(entries.launch("marker.desktop"));
        // launch() does not wait for the command to end, so the marker is polled for.
        QTRY_VERIFY(QFile::exists(root("markers/launched")));
        QVERIFY(!entries.launch("no-such-entry.desktop"));
    }

    // The user's entries before the system's; one of the same name hides the other.
    void theSessionStartsItsAutostartEntries()
    {
        const QString user = root("config/autostart/");
        const QString system = root("xdg/autostart/");
        write(system + "system.desktop", touching("System", "autostart-system"));
        write(system + "overridden.desktop", touching("Overridden", "autostart-overridden-system"));
        // The two entries of this name leave different markers, which shows whose command ran.
        write(user + "overridden.desktop", touching("Overridden", "autostart-overridden-user"));
        write(system + "turned-off.desktop", touching("Off", "autostart-turned-off"));
        // The user's hidden entry switches off the system's one of the same name. Both would leave
        // the same marker, so a start of either would be noticed.
        write(user + "turned-off.desktop", touching("Off", "autostart-turned-off", "Hidden=true\n"));
        write(user + "only-here.desktop", touching("OnlyHere", "autostart-only-here", "OnlyShowIn=Brambleden;\n"));
        write(user + "elsewhere.desktop", touching("Elsewhere", "autostart-elsewhere", "OnlyShowIn=XFCE;\n"));
        write(user + "not-here.desktop", touching("NotHere", "autostart-not-here", "NotShowIn=Brambleden;\n"));
        write(user + "tryexec.desktop", touching("TryExec", "autostart-tryexec", "TryExec=no-such-program-anywhere\n"));
        write(user + "disabled.desktop",
              touching("Disabled", "autostart-disabled", "X-GNOME-Autostart-enabled=false\n"));
        // Holds a complete entry, but its name does not end in .desktop, so it must not be
        // started.
        write(user + "notes.txt", touching("Notes", "autostart-notes"));

        // The order matters: the user's folder comes first, and with it the right to hide the
        // system's entries.
        QCOMPARE(platform::file::sessionConfigFolders(), QStringList({root("config"), root("xdg")}));
        platform::gio::GioDesktopEntries entries;
        const std::vector<std::string> started = entries.startAutostart();
        // Eleven files are written and three entries start: the system's own, the user's version
        // of the overridden one, and the one shown only here.
        QCOMPARE(started.size(), 3u);
        // In order of name, because the folder listing at the end is sorted that way and compared
        // as a whole.
        const QStringList ran = {"autostart-only-here", "autostart-overridden-user", "autostart-system"};
        for (const QString& marker : ran)
            QTRY_VERIFY2(QFile::exists(root("markers/" + marker)), qPrintable(marker));
        QTest::qWait(500); // time for any other to leave its marker
        // The filter leaves out markers/launched, which comes from the launch test.
        QCOMPARE(QDir(root("markers")).entryList({"autostart-*"}, QDir::Files, QDir::Name), ran);
    }

    // An empty `session` asks for the line to be removed. The rows also fix where the line goes:
    // an existing one is replaced where it stands, a new one comes straight after the [Desktop]
    // header, and a missing group is added at the end.
    void theDmrcSessionLineIsSetAndTakenAway_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray() << "brambleden" << QByteArray("[Desktop]\nSession=brambleden\n");
        QTest::newRow("another session") << QByteArray("[Desktop]\nLanguage=it_IT.utf8\nSession=xfce\n") << "brambleden"
                                         << QByteArray("[Desktop]\nLanguage=it_IT.utf8\nSession=brambleden\n");
        QTest::newRow("group without the line") << QByteArray("[Desktop]\nLanguage=de\n") << "brambleden"
                                                << QByteArray("[Desktop]\nSession=brambleden\nLanguage=de\n");
        QTest::newRow("Session of another group stays")
            << QByteArray("[Other]\nSession=x\n") << "brambleden"
            << QByteArray("[Other]\nSession=x\n[Desktop]\nSession=brambleden\n");
        QTest::newRow("taken away") << QByteArray("[Desktop]\nSession=brambleden\nLanguage=de\n") << ""
                                    << QByteArray("[Desktop]\nLanguage=de\n");
    }
    void theDmrcSessionLineIsSetAndTakenAway()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, session);
        const QByteArray after = platform::file::withDmrcSession(before, session);
        QTEST(after, "after");
        // Reading back must give what was set; for the row that takes the line away, that is an
        // empty string.
        QCOMPARE(platform::file::dmrcSession(after), session);
    }
};

// Written out instead of using a QTest macro, because the environment has to be ready before the
// application object and the first use of GIO. `root` is declared first and so destroyed last,
// after the test and the application.
int main(int argc, char** argv)
{
    QTemporaryDir root;
    gRoot = &root;
    // Before anything reads them: GIO keeps the folders it found first.
    qputenv("XDG_DATA_HOME", root.filePath("data").toLocal8Bit());
    // This folder is never made, which keeps the applications installed on the machine out of the
    // lists.
    qputenv("XDG_DATA_DIRS", root.filePath("no-system-data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", root.filePath("xdg").toLocal8Bit());
    qputenv("LANGUAGE", "it");
    QDir().mkpath(root.filePath("data/applications"));
    // touch makes no folders, so without this one no command could leave its marker.
    QDir().mkpath(root.filePath("markers"));
    QCoreApplication app(argc, argv);
    DesktopEntriesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_desktop_entries.moc"

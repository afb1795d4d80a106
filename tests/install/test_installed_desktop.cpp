// The installed desktop: the build installed with DESTDIR into a temporary root,
// run from there on a private X server with a home of its own and a working
// directory that is no program folder, and driven with real input (xdotool). It
// starts without an error box, works on the user's XDG folders and the shared
// freedesktop.org Trash, keeps the user's changes over a second start, and writes
// nothing below the installation.
#include "support/DesktopOnX.h"
#include "support/PrivateXvfb.h"
#include "support/TestHelpers.h"
#include "support/XInput.h"
#include "support/XvfbTestMain.h"
#include "support/XWindows.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
using testsupport::clickAt;
using testsupport::openFromApplications;
using testsupport::pointTo;
using testsupport::xdotool;

constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kStartLimitMs = 20000; // a start on a loaded machine
constexpr int kSettleMs = 1500;      // time for a fade, or for an error box that would come
constexpr int kInstallLimitMs = 60000;

constexpr QPoint kPlaces{130, 11};
constexpr QPoint kDocumentsEntry{220, 23 + 4 * 48 + 24};
constexpr QPoint kComputerEntry{220, 23 + 5 * 48 + 24};
constexpr QPoint kAccessoriesEntry{80, 23 + 24};
constexpr QPoint kMemoEntry{230, 23 + 24};
constexpr QPoint kGraphicsEntry{80, 23 + 2 * 48 + 24};
constexpr QPoint kAlbumEntry{230, 119 + 24};
constexpr QPoint kSystem{180, 11};
constexpr QPoint kCloseSessionEntry{220, 23 + 3 * 48 + 24};
constexpr QPoint kAdministrationEntry{220, 23 + 48 + 24};
constexpr QPoint kCascadeStart{300, 100};
constexpr QPoint kInstallButton{16 + 61, 96 + 12};
constexpr QPoint kTrashIcon{85, 336 + 35};
// In the windows, from their top-left corner.
constexpr QRect kFirstFolderIcon{50, 80, 48, 48};
constexpr QRect kFirstTrashIcon{50, 70, 48, 48};
constexpr QPoint kDeleteAllLink{3 + 13 + 28, 27 + 11};
constexpr QPoint kPathField{3 + 128 + 45, 27 + 1 + 10};
constexpr QPoint kMemoName{87 + 140, 56 + 11};
constexpr QPoint kMemoText{19 + 150, 88 + 80};
constexpr QPoint kMemoSave{159 + 37, 264 + 12};
constexpr QPoint kAlbumView{8 + 300, 56 + 225};
constexpr int kCloseFromRight = 21;
// In the shut-down dialog, centred on the screen.
constexpr QPoint kReturnToWindows{240 + 68, 168 + 20};

const QString kRemoved = QStringLiteral("remove-me.txt");
const QByteArray kMemoContent = "written by Memo";
const QColor kAlbumColour(Qt::magenta);

// Every file and folder below `root`, each with its size and time of change.
QMap<QString, QString> listing(const QString& root)
{
    QMap<QString, QString> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        entries.insert(entry.filePath(),
                       QStringLiteral("%1 %2").arg(entry.size()).arg(entry.lastModified().toMSecsSinceEpoch()));
    }
    return entries;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// True when every pixel of a screen area is the same: nothing drawn there.
bool plain(const QByteArray& pixels)
{
    for (qsizetype i = 4; i + 3 <= pixels.size(); i += 4)
        if (pixels.mid(i, 3) != pixels.left(3))
            return false;
    return !pixels.isEmpty();
}
} // namespace

class InstalledDesktopTest : public QObject {
    Q_OBJECT
public:
    explicit InstalledDesktopTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir temp_;
    XWindows x_;
    testsupport::ChildProcess desktop_;
    QMap<QString, QString> installed_;

    QString root() const { return temp_.filePath("root"); }
    QString home(const QString& path = {}) const { return temp_.filePath("home/" + path); }
    // The user's folders, named in user-dirs.dirs apart from the defaults.
    QString documents() const { return home("Dokumente/"); }
    QString pictures() const { return home("Bilder/"); }
    QString trash(const QString& path) const { return home(".local/share/Trash/" + path); }
    QString settings(const QString& name) const { return home(".config/brambleden/" + name); }

    qint64 pid() const { return desktop_->processId(); }
    int mapped() { return x_.mappedCount(pid()); }
    // The framed window `title`; the desktop icon "Trash" bears that title too,
    // but lies on the desktop, unmanaged.
    XWindows::Window window(const QString& title)
    {
        for (const XWindows::Window& w : x_.windowsOf(pid()))
            if (w.title == title && !w.unmanaged)
                return w;
        return {};
    }
    QRect placeOf(const QString& title) { return window(title).geometry; }
    bool shown(const QString& title) { return window(title).mapped; }

    testsupport::ChildProcess startInstalled(QProcessEnvironment env = {})
    {
        env.insert("HOME", home());
        env.insert("XDG_CONFIG_HOME", home(".config"));
        env.insert("XDG_DATA_HOME", home(".local/share"));
        env.insert("XDG_CACHE_HOME", home(".cache"));
        testsupport::ChildProcess desktop =
            xvfb_.start(root() + "/usr/bin/brambleden", {}, temp_.filePath("work"), env);
        if (!desktop->waitForStarted())
            return {};
        const qint64 id = desktop->processId();
        if (!QTest::qWaitFor([&] { return x_.mappedCount(id) == testsupport::kDesktopStartWindows; }, kStartLimitMs))
            return {};
        return desktop;
    }

    // Waits for a window of the menus to come up, then checks that no error box
    // came with it: the desktop shows exactly `windows` windows.
    bool settlesAt(int windows)
    {
        QTest::qWait(kSettleMs);
        return mapped() == windows;
    }

    // Waits for the window `title` to come up after a click, with no error box.
    bool opens(const QString& title)
    {
        return QTest::qWaitFor([&] { return shown(title); }) && settlesAt(testsupport::kDesktopStartWindows + 1);
    }

    void close(const QString& title)
    {
        const QRect window = placeOf(title);
        clickAt({window.right() + 1 - kCloseFromRight, window.top() + 13});
        QTRY_VERIFY(!shown(title));
    }

    void endDesktop()
    {
        clickAt(kSystem);
        clickAt(kCloseSessionEntry);
        QTest::qWait(kSettleMs); // the dialog fades in
        clickAt(QPoint((kSw - 396) / 2, (kSh - 300) / 2) + kReturnToWindows);
        QVERIFY(desktop_->waitForFinished(10000));
        QCOMPARE(desktop_->exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", root());
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        install.start(BRAMBLEDEN_CMAKE, {"--install", BRAMBLEDEN_BUILD_DIR, "--prefix", "/usr"});
        QVERIFY(install.waitForFinished(kInstallLimitMs));
        QCOMPARE(install.exitCode(), 0);
        QVERIFY(QFileInfo(root() + "/usr/bin/brambleden").isExecutable());
        installed_ = listing(root());

        QVERIFY(QDir().mkpath(home(".config")) && QDir().mkpath(temp_.filePath("work")));
        testsupport::writeFile(home(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                                               "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
        QVERIFY(QDir().mkpath(documents()) && QDir().mkpath(pictures()));
        testsupport::writeFile(documents() + kRemoved, "to the Trash\n");
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(kAlbumColour);
        QVERIFY(picture.save(pictures() + "holiday.png"));

        desktop_ = startInstalled();
        QVERIFY(desktop_);
    }

    // Its pictures and settings all found: no error box; the defaults copied.
    void theDesktopStartsFromTheInstalledTree()
    {
        QVERIFY(settlesAt(testsupport::kDesktopStartWindows));
        QVERIFY(x_.wallpaperPixel({700, 620}).has_value());
        QCOMPARE(testsupport::fileContents(settings("wallpaper.txt")),
                 testsupport::fileContents(root() + "/usr/share/brambleden/settings/wallpaper.txt"));
        // Its guardian is the installed one, found from the desktop's own folder.
        const QList<pid_t> children = testsupport::childrenOf(desktop_->processId());
        QCOMPARE(children.size(), 1);
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(children.front())).symLinkTarget(),
                 root() + "/usr/libexec/brambleden/brambleden-guardian");
    }

    void removeInTheDocumentsWindowMovesTheFileToTheSharedTrash()
    {
        pointTo(kPlaces);
        QTest::qWait(300);
        clickAt(kDocumentsEntry);
        QVERIFY(opens("Documents"));
        clickAt(placeOf("Documents").topLeft() + kFirstFolderIcon.center(), 3);
        QTest::qWait(300);
        for (int entry = 0; entry < 6; ++entry) // "Open", "Copy", "Cut", "Paste", "Rename", "Remove"
            xdotool({"key", "Down"});
        xdotool({"key", "Return"});

        QTRY_VERIFY(!QFile::exists(documents() + kRemoved));
        QTRY_COMPARE(testsupport::fileContents(trash("files/" + kRemoved)), QByteArray("to the Trash\n"));
        const QByteArray info = testsupport::fileContents(trash("info/" + kRemoved + ".trashinfo"));
        QVERIFY2(info.startsWith("[Trash Info]\n"), info);
        QVERIFY2(info.contains("\nPath=" + QUrl::toPercentEncoding(documents() + kRemoved, "/") + "\n"), info);
        QVERIFY(info.contains("\nDeletionDate="));
        QVERIFY(settlesAt(testsupport::kDesktopStartWindows + 1));
        close("Documents");
    }

    // The Trash window shows the removed file; "Delete all" takes it off the
    // window and out of both folders of the Trash.
    void theTrashWindowListsAndEmptiesTheSharedTrash()
    {
        clickAt(kTrashIcon);
        QVERIFY(opens("Trash"));
        const QRect firstIcon = kFirstTrashIcon.translated(placeOf("Trash").topLeft());
        QVERIFY(!plain(x_.screenPixels(firstIcon)));

        clickAt(placeOf("Trash").topLeft() + kDeleteAllLink);
        QTRY_VERIFY(plain(x_.screenPixels(firstIcon)));
        QTRY_COMPARE(entriesOf(trash("files")), QStringList());
        QCOMPARE(entriesOf(trash("info")), QStringList());
        QVERIFY(settlesAt(testsupport::kDesktopStartWindows + 1));
        close("Trash");
    }

    // A folder goes to the Trash whole, with a record another program reads as its
    // own: that program puts the folder back where the record says, and the Trash
    // window then shows it gone, as that program's view of the Trash does.
    void aRemovedFolderIsRestoredByAnotherProgram()
    {
        const QString parent = home("Projekte/");
        QVERIFY(QDir().mkpath(parent + "Rezepte.v2/alt"));
        testsupport::writeFile(parent + "Rezepte.v2/alt/suppe.txt", "Suppe\n");
        pointTo(kPlaces);
        QTest::qWait(300);
        clickAt(kComputerEntry);
        QVERIFY(opens("Computer"));
        clickAt(placeOf("Computer").topLeft() + kPathField);
        xdotool({"key", "ctrl+a"});
        xdotool({"type", parent});
        xdotool({"key", "Return"});
        QTest::qWait(500);
        clickAt(placeOf("Computer").topLeft() + kFirstFolderIcon.center(), 3);
        QTest::qWait(300);
        for (int entry = 0; entry < 6; ++entry) // "Open", "Copy", "Cut", "Paste", "Rename", "Remove"
            xdotool({"key", "Down"});
        xdotool({"key", "Return"});
        QTRY_VERIFY(!QFileInfo::exists(parent + "Rezepte.v2"));
        QCOMPARE(testsupport::fileContents(trash("files/Rezepte.v2/alt/suppe.txt")), QByteArray("Suppe\n"));
        QVERIFY(settlesAt(testsupport::kDesktopStartWindows + 1));
        close("Computer");

        clickAt(kTrashIcon);
        QVERIFY(opens("Trash"));
        const QRect firstIcon = kFirstTrashIcon.translated(placeOf("Trash").topLeft());
        QVERIFY(!plain(x_.screenPixels(firstIcon)));
        close("Trash");

        // The record as a second program reads it: a key file of the group [Trash Info].
        const QSettings record(trash("info/Rezepte.v2.trashinfo"), QSettings::IniFormat);
        const QString origin = QUrl::fromPercentEncoding(record.value("Trash Info/Path").toByteArray());
        QCOMPARE(origin, parent + "Rezepte.v2");
        QVERIFY(QDateTime::fromString(record.value("Trash Info/DeletionDate").toString(), Qt::ISODate).isValid());
        QVERIFY(QDir().rename(trash("files/Rezepte.v2"), origin));
        QVERIFY(QFile::remove(trash("info/Rezepte.v2.trashinfo")));

        clickAt(kTrashIcon);
        QVERIFY(opens("Trash"));
        QVERIFY(plain(x_.screenPixels(firstIcon)));
        close("Trash");
        QCOMPARE(testsupport::fileContents(parent + "Rezepte.v2/alt/suppe.txt"), QByteArray("Suppe\n"));
    }

    void memoSavesIntoTheDocumentsFolder()
    {
        openFromApplications(kAccessoriesEntry, kMemoEntry);
        QVERIFY(opens("Memo"));
        const QPoint memo = placeOf("Memo").topLeft();
        clickAt(memo + kMemoName);
        xdotool({"key", "ctrl+a"});
        xdotool({"type", "--delay", "20", "memo.txt"});
        clickAt(memo + kMemoText);
        xdotool({"type", "--delay", "20", QString::fromUtf8(kMemoContent)});
        clickAt(memo + kMemoSave);
        QTRY_COMPARE(testsupport::fileContents(documents() + "memo.txt"), kMemoContent);
        QVERIFY(settlesAt(testsupport::kDesktopStartWindows + 1));
        close("Memo");
    }

    // The one picture of the Pictures folder is the first of the list, shown at once.
    void theAlbumListsThePicturesFolder()
    {
        openFromApplications(kGraphicsEntry, kAlbumEntry);
        QVERIFY(opens("Album"));
        const QByteArray pixel = x_.screenPixels(QRect(placeOf("Album").topLeft() + kAlbumView, QSize(1, 1)));
        QCOMPARE(pixel.left(3), QByteArray::fromHex("ff00ff")); // blue, green, red
        close("Album");
    }

    // The settings the user changed stay, and nothing of the defaults or the
    // shipped pictures lands among the user's files.
    void aSecondStartKeepsTheUserChanges()
    {
        endDesktop();
        const QByteArray changedList = "night.jpg\r\nmeadow.jpg\r\ndawn.jpg\r\nbramble.jpg\r\n";
        testsupport::writeFile(settings("wallpaper.txt"), changedList);
        desktop_ = startInstalled();
        QVERIFY(desktop_);
        QVERIFY(settlesAt(testsupport::kDesktopStartWindows));
        QCOMPARE(testsupport::fileContents(settings("wallpaper.txt")), changedList);
        QCOMPARE(testsupport::fileContents(documents() + "memo.txt"), kMemoContent);
        QCOMPARE(entriesOf(pictures()), QStringList{"holiday.png"});
        QCOMPARE(entriesOf(trash("files")), QStringList());
        endDesktop();
    }

    // As the log-in session it is the session's notification server.
    void theLogInSessionShowsNotifySendsNotifications()
    {
        testsupport::ChildProcess bus =
            xvfb_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"}, home());
        QVERIFY(bus->waitForReadyRead(kStartLimitMs));
        QProcessEnvironment env;
        env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(bus->readLine()).trimmed());
        env.insert("BRAMBLEDEN_SESSION", "1");
        desktop_ = startInstalled(env);
        QVERIFY(desktop_);
        // Once the desktop holds the name; before, notify-send would fail.
        QTest::qWait(kSettleMs);
        testsupport::ChildProcess sender = xvfb_.start("notify-send", {"-t", "0", "From the session"}, home(), env);
        QVERIFY(sender->waitForFinished(kStartLimitMs));
        QCOMPARE(sender->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(shown("From the session"), kStartLimitMs);
        QCOMPARE(placeOf("From the session").right(), kSw - 1 - 6); // at the top right
        endDesktop();
    }

    // The installed log-in session, as the log-in screen starts it: under openbox
    // with the session's own keys (no key of the desktop's is taken), the user's
    // and the system's autostart entries started by the rules, Install making it
    // the user's default session (in ~/.dmrc: no accounts service on this bus) with
    // no autostart entry, and "Log Out" still there to end the session.
    void theInstalledSessionStartsAutostartEntriesAndInstallsAsTheDefault()
    {
        const QString markers = home("markers/");
        const QString systemConfig = temp_.filePath("xdg/");
        QVERIFY(QDir().mkpath(markers) && QDir().mkpath(systemConfig + "autostart") &&
                QDir().mkpath(home(".config/autostart")));
        const auto entry = [&](const QString& file, const char* marker, const QByteArray& more = {}) {
            testsupport::writeFile(file, "[Desktop Entry]\nType=Application\nName=" + QByteArray(marker) +
                                             "\nExec=touch " + (markers + marker).toUtf8() + "\n" + more);
        };
        // The system's openbox configuration, which binds Super+D for itself.
        QVERIFY(QDir().mkpath(systemConfig + "openbox") &&
                QFile::copy("/etc/xdg/openbox/rc.xml", systemConfig + "openbox/rc.xml"));
        entry(systemConfig + "autostart/system.desktop", "system");
        entry(systemConfig + "autostart/overridden.desktop", "system-overridden");
        entry(home(".config/autostart/overridden.desktop"), "user-overridden");
        entry(home(".config/autostart/elsewhere.desktop"), "elsewhere", "OnlyShowIn=GNOME;\n");
        entry(home(".config/autostart/hidden.desktop"), "hidden", "Hidden=true\n");

        QProcessEnvironment env;
        env.insert("HOME", home());
        env.insert("XDG_CONFIG_HOME", home(".config"));
        env.insert("XDG_CONFIG_DIRS", systemConfig);
        env.insert("XDG_DATA_HOME", home(".local/share"));
        env.insert("XDG_CACHE_HOME", home(".cache"));
        env.insert("XDG_CURRENT_DESKTOP", "Brambleden");
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + temp_.filePath("no-system-bus"));
        env.remove("BRAMBLEDEN_WINDOW_MANAGERS");
        testsupport::ChildProcess session =
            xvfb_.start(root() + "/usr/bin/brambleden-session", {}, temp_.filePath("work"), env);
        QVERIFY(session->waitForStarted());
        // The desktop, the script's child; its icons, which no manager takes on, come last.
        const auto icons = [&] {
            QProcess pgrep;
            pgrep.start("pgrep", {"-P", QString::number(session->processId()), "-x", "brambleden"});
            pgrep.waitForFinished();
            const qint64 desktop = pgrep.readAllStandardOutput().trimmed().toLongLong();
            return desktop > 0 ? x_.mappedUnmanagedCount(desktop) : 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(icons() == 3, kStartLimitMs);
        for (const char* ran : {"system", "user-overridden"})
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(markers + ran), kStartLimitMs);
        QTest::qWait(kSettleMs);
        QCOMPARE(entriesOf(markers), QStringList({"system", "user-overridden"}));

        clickAt(kSystem);
        clickAt(kAdministrationEntry);
        QTest::qWait(kSettleMs); // it fades in at the cascade's first place
        clickAt(kCascadeStart + kInstallButton);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home(".dmrc")), kStartLimitMs);
        QCOMPARE(testsupport::fileContents(home(".dmrc")), QByteArray("[Desktop]\nSession=brambleden\n"));
        QVERIFY(!QFileInfo::exists(home(".config/autostart/brambleden.desktop")));

        clickAt(kSystem);
        clickAt(kCloseSessionEntry);
        QTest::qWait(kSettleMs);
        clickAt(QPoint((kSw - 396) / 2, (kSh - 300) / 2) + kReturnToWindows); // "Log Out"
        QVERIFY(session->waitForFinished(10000));
        QCOMPARE(session->exitCode(), 0);
        const QByteArray errors = session->readAllStandardError();
        QVERIFY2(!errors.contains("already taken"), errors.constData());
    }

    void nothingIsWrittenOutsideTheHome()
    {
        QCOMPARE(listing(root()), installed_);
        QCOMPARE(entriesOf(temp_.filePath("work")), QStringList());
    }

    void cleanupTestCase() { desktop_.reset(); }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(InstalledDesktopTest, kSw, kSh)

#include "test_installed_desktop.moc"

// The installed layout: the map's answers beside the program folder's, the choice
// of layout, the first start's copies, and the windows working on the user's own
// folders and the freedesktop.org Trash, with nothing written under the install.
#include "accessories/memo/MemoWindow.h"
#include "base/core/Places.h"
#include "base/session/Wallpapers.h"
#include "folders/FolderFixture.h"
#include "folders/trash/TrashWindow.h"
#include "folders/view/FolderWindow.h"
#include "graphics/album/AlbumWindow.h"
#include "shell/shutdown/ShutdownDialog.h"
#include "support/DesktopFixture.h"
#include "support/InstalledLayout.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The permission bits of an entry, as the system has them.
int modeOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}
} // namespace

namespace {
// A desktop in the installed layout, on the recording host.
struct InstalledDesktop {
    InstalledLayout layout;
    QStringList errors;
    std::shared_ptr<platform::CallLog> log = std::make_shared<platform::CallLog>();
    std::unique_ptr<Desktop> desktop;

    InstalledDesktop()
    {
        collectErrorBoxes(&errors);
        const PlaceMap places = layout.map();
        places.prepare();
        desktop = startDesktop(platform::makeRecordingHost(log), places);
    }
    template <typename W>
    W& window(WindowId id)
    {
        return dynamic_cast<W&>(desktop->window(id));
    }
};
} // namespace

class InstalledLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void mapAnswersForBothLayouts_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("portable");
        QTest::addColumn<QString>("installed"); // "~/" the home, "@/" the data folder
        using F = PlaceFolder;
        // clang-format off
        const QList<std::tuple<const char*, F, QString, QString>> rows = {
            {"home",          F::Home,         "./Users/User1/Home/",          "~/"},
            {"documents",     F::Documents,    "./Users/User1/Home/Documents/", "~/Papers/"},
            {"download",      F::Download,     "./Users/User1/Home/Download/", "~/Downloads/"},
            {"video",         F::Video,        "./Users/User1/Home/Download/", "~/Videos/"},
            {"music",         F::Music,        "./Users/User1/Home/Music/",    "~/Music/"},
            {"pictures",      F::Pictures,     "./Users/User1/Home/Immagini/", "~/Photos/"},
            {"data pictures", F::DataPictures, "./Users/User1/Home/Immagini/", "@/pictures/"},
            {"web",           F::Web,          "./Users/User1/Home/Web/",      "~/data/brambleden/Web/"},
            {"browser pages", F::BrowserPages, "",                             "~/cache/brambleden/"},
            {"trash",         F::Trash,        "./Users/User1/Home/Trash/",    "~/data/Trash/files/"},
            {"trash info",    F::TrashInfo,    "",                             "~/data/Trash/info/"},
            {"icons",         F::Icons,        "./icone/",                     "@/icone/"},
            {"settings",      F::Settings,     "./System/settings/",           "~/config/brambleden/"},
            {"defaults",      F::Defaults,     "",                             "@/settings/"},
        };
        // clang-format on
        for (const auto& [name, role, portable, installed] : rows)
            QTest::newRow(name) << int(role) << portable << installed;
        using P = PlaceFile;
        const int files = int(F::Count);
        // clang-format off
        const QList<std::tuple<const char*, P, QString, QString>> fileRows = {
            {"wallpaper list", P::WallpaperList,   "./System/settings/wallpaper.txt", "~/config/brambleden/wallpaper.txt"},
            {"marker",         P::InstalledMarker, "./System/settings/installed",     "~/config/brambleden/installed"},
            {"high score",     P::HighScore,       "./System/settings/pacman.txt",    "~/config/brambleden/pacman.txt"},
            {"welcome",        P::WelcomePicture,  "./System/settings/welcomebrambleden.bmp",
                                                   "~/config/brambleden/welcomebrambleden.bmp"},
            {"windows keys",   P::WindowsKeys,     "./System/bin/disable_windows_keys.reg", "@/disable_windows_keys.reg"},
            {"shut down",      P::ShutDownProgram, ".\\System\\bin\\shutdown.exe", ""},
            {"restart",        P::RestartProgram,  ".\\System\\bin\\reboot.exe",   ""},
        };
        // clang-format on
        for (const auto& [name, role, portable, installed] : fileRows)
            QTest::newRow(name) << files + int(role) << portable << installed;
    }
    void mapAnswersForBothLayouts()
    {
        QFETCH(int, role);
        QFETCH(QString, portable);
        QFETCH(QString, installed);
        const InstalledLayout layout;
        installed.replace("~/", layout.home() + '/').replace("@/", layout.dataFolder());
        const auto answer = [role](const PlaceMap& map) {
            return role < int(PlaceFolder::Count) ? map.folder(PlaceFolder(role))
                                                  : map.file(PlaceFile(role - int(PlaceFolder::Count)));
        };
        QCOMPARE(answer(PlaceMap::programFolder()), portable);
        QCOMPARE(answer(layout.map()), installed);
        QCOMPARE(layout.map().layout(), PlaceLayout::Installed);
        QCOMPARE(PlaceMap::programFolder().layout(), PlaceLayout::ProgramFolder);
    }

    // The working directory first, then the executable's folder (moving there),
    // else installed beside the executable (moving to the home).
    void detectionFindsTheLayout()
    {
        const InstalledLayout layout;
        const PlaceMap installed = PlaceMap::forProgramIn(layout.executableFolder());
        QCOMPARE(installed.layout(), PlaceLayout::Installed);
        QCOMPARE(QFileInfo(installed.icon("folder.png")).absoluteFilePath(),
                 QFileInfo(layout.dataFolder() + "icone/folder.png").absoluteFilePath());
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(layout.home()).canonicalFilePath());

        const QString here = QDir::currentPath();
        ProgramFolder programFolder;
        const QString programPath = QDir::currentPath();
        QCOMPARE(PlaceMap::forProgramIn(layout.executableFolder()).layout(), PlaceLayout::ProgramFolder);
        QCOMPARE(QDir::currentPath(), programPath);
        QDir::setCurrent(here);
        QCOMPARE(PlaceMap::forProgramIn(programPath).layout(), PlaceLayout::ProgramFolder);
        QCOMPARE(QDir::currentPath(), programPath);
    }

    // The first start makes the user's folders and copies the defaults; a second
    // keeps every change; nothing is written under the install.
    void firstStartCopiesDefaultsAndLaterStartsKeepChanges()
    {
        const InstalledLayout layout;
        // An install's files are read-only; the user's copies are the user's to
        // change. Tests run as root, who may write anyway: the mode bits tell.
        const QStringList copied = {"settings/pacman.txt", "settings/wallpaper.txt", "settings/welcomebrambleden.bmp",
                                    "web/brambleden.html"};
        for (const QString& file : copied)
            QVERIFY(QFile::setPermissions(layout.dataFolder() + file, QFile::ReadOwner | QFile::ReadGroup));
        const auto installedBefore = layout.installedFiles();
        const PlaceMap places = layout.map();
        places.prepare();
        for (const QString& copy :
             {places.file(PlaceFile::HighScore), places.file(PlaceFile::WallpaperList),
              places.file(PlaceFile::WelcomePicture), places.folder(PlaceFolder::Web) + "brambleden.html"})
            QVERIFY2(QFile::permissions(copy).testFlags(QFile::ReadOwner | QFile::WriteOwner), qPrintable(copy));
        for (const char* folder : {"Papers", "Photos", "Music", "Videos", "Downloads", "data/brambleden/Web",
                                   "cache/brambleden", "data/Trash/files", "data/Trash/info"})
            QVERIFY2(QFileInfo(layout.home(folder)).isDir(), folder);
        // The Trash is the user's alone, as the freedesktop.org Trash rules ask.
        for (const char* folder : {"data/Trash", "data/Trash/files", "data/Trash/info"})
            QCOMPARE(modeOf(layout.home(folder)), 0700);
        QCOMPARE(entriesOf(layout.home("config/brambleden")),
                 (QStringList{"pacman.txt", "wallpaper.txt", "welcomebrambleden.bmp"}));
        QCOMPARE(readFile(layout.home("data/brambleden/Web/brambleden.html")),
                 readFile(layout.dataFolder() + "web/brambleden.html"));

        QVERIFY(writeFile(places.file(PlaceFile::WallpaperList), "garden.jpg\n"));
        QVERIFY(writeFile(places.file(PlaceFile::HighScore), "1200\r\n"));
        QFile::remove(places.folder(PlaceFolder::Web) + "brambleden.html");
        QVERIFY(writeFile(places.folder(PlaceFolder::Web) + "mine.html", "mine"));
        places.prepare();
        QCOMPARE(readFile(places.file(PlaceFile::WallpaperList)), QByteArray("garden.jpg\n"));
        QCOMPARE(readFile(places.file(PlaceFile::HighScore)), QByteArray("1200\r\n"));
        QCOMPARE(entriesOf(places.folder(PlaceFolder::Web)), (QStringList{"brambleden.html", "mine.html"}));
        QCOMPARE(layout.installedFiles(), installedBefore);
    }

    // Remove in the Documents window: the file goes into Trash/files with a record of
    // its place; the Trash window lists it; "Delete all" empties both folders.
    void removeUsesTheSharedTrash()
    {
        InstalledDesktop d;
        const auto installedBefore = d.layout.installedFiles();
        const QString trash = d.layout.home("data/Trash/");
        QVERIFY(writeFile(d.layout.home("Papers/my letter.txt"), "dear"));
        QVERIFY(writeFile(trash + "files/my letter.txt", "older")); // the name is taken in the Trash
        auto& documents = d.window<FolderWindow>(WindowId::DocumentsFolder);
        documents.navigator().list();
        documents.pressIcon(indexOf(documents.navigator().grid(), "my letter.txt"), QPoint());
        documents.contextMenu()->hide();
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        documents.chooseMenuEntry(FolderMenuEntry::Remove);
        QTRY_VERIFY(!documents.transferring());

        QCOMPARE(entriesOf(d.layout.home("Papers")), QStringList{});
        QCOMPARE(entriesOf(trash + "files"), (QStringList{"my letter (2).txt", "my letter.txt"}));
        QCOMPARE(entriesOf(trash + "info"), QStringList{"my letter (2).txt.trashinfo"});
        const QStringList record = QString(readFile(trash + "info/my letter (2).txt.trashinfo")).split('\n');
        QCOMPARE(record.value(0), QString("[Trash Info]"));
        QCOMPARE(record.value(1), "Path=" + QUrl::toPercentEncoding(d.layout.home("Papers/my letter.txt"), "/"));
        QVERIFY(record.value(1).contains("my%20letter.txt"));
        const QDateTime removedAt = QDateTime::fromString(record.value(2).mid(13), "yyyy-MM-ddThh:mm:ss");
        QVERIFY(record.value(2).startsWith("DeletionDate="));
        QVERIFY(removedAt >= before && removedAt <= QDateTime::currentDateTime());

        auto& trashWindow = d.window<TrashWindow>(WindowId::Trash);
        trashWindow.show();
        QCOMPARE(trashWindow.listing().grid().count(), 2);
        QVERIFY(indexOf(trashWindow.listing().grid(), "my letter (2).txt") >= 0);
        trashWindow.deleteAll();
        QCOMPARE(entriesOf(trash + "files"), QStringList{});
        QCOMPARE(entriesOf(trash + "info"), QStringList{});
        QCOMPARE(d.errors, QStringList{});
        QCOMPARE(d.layout.installedFiles(), installedBefore);
    }

    // "Taglia" in the Trash, then Paste in Documents, restores the file: its record
    // goes with it. A copy leaves the Trash as it was.
    void cutOutOfTheTrashRestoresTheFile()
    {
        InstalledDesktop d;
        const QString trash = d.layout.home("data/Trash/");
        QVERIFY(writeFile(d.layout.home("Papers/a.txt"), "a"));
        auto& documents = d.window<FolderWindow>(WindowId::DocumentsFolder);
        auto& trashWindow = d.window<TrashWindow>(WindowId::Trash);
        const auto choose = [](auto& window, int pair, auto entry) {
            window.pressIcon(pair, QPoint());
            window.contextMenu()->hide();
            if constexpr (std::is_same_v<std::decay_t<decltype(window)>, FolderWindow>)
                window.chooseMenuEntry(entry);
            else
                window.chooseIconEntry(entry);
        };
        documents.navigator().list();
        choose(documents, indexOf(documents.navigator().grid(), "a.txt"), FolderMenuEntry::Remove);
        QTRY_VERIFY(!documents.transferring());
        trashWindow.show();
        choose(trashWindow, indexOf(trashWindow.listing().grid(), "a.txt"), TrashWindow::IconEntry::Copy);
        choose(documents, 0, FolderMenuEntry::Paste);
        QTRY_VERIFY(!documents.transferring());
        QCOMPARE(entriesOf(trash + "info"), QStringList{"a.txt.trashinfo"});

        QVERIFY(QFile::remove(d.layout.home("Papers/a.txt")));
        choose(trashWindow, indexOf(trashWindow.listing().grid(), "a.txt"), TrashWindow::IconEntry::Cut);
        choose(documents, 0, FolderMenuEntry::Paste);
        QTRY_VERIFY(!documents.transferring());
        QCOMPARE(readFile(d.layout.home("Papers/a.txt")), QByteArray("a"));
        QCOMPARE(entriesOf(trash + "files"), QStringList{});
        QCOMPARE(entriesOf(trash + "info"), QStringList{});
        QCOMPARE(d.errors, QStringList{});
    }

    // Memo saves into the XDG Documents folder; the Album lists the XDG Pictures
    // folder; a wallpaper name not among the user's pictures comes from the data
    // folder, and Preferences lists every name once.
    void windowsUseTheUsersFolders()
    {
        InstalledDesktop d;
        auto& memo = d.window<MemoWindow>(WindowId::Memo);
        memo.show();
        memo.nameField()->setText("note");
        memo.textField()->setPlainText("hello");
        QTest::mouseClick(memo.saveButton(), Qt::LeftButton);
        QCOMPARE(readFile(d.layout.home("Papers/note")), QByteArray("hello"));

        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(d.layout.home("Photos/mine.png")));
        QVERIFY(picture.save(d.layout.home("Photos/dawn.jpg"))); // the user's own comes first
        auto& album = d.window<AlbumWindow>(WindowId::Album);
        album.show();
        album.activateWindow();
        QTRY_VERIFY(album.isActiveWindow());
        QCOMPARE(QStringList(album.browser().entries()).count("mine.png"), 1);
        QVERIFY(!album.browser().entries().contains("bramble.jpg"));

        Wallpapers& wallpapers = d.desktop->session().wallpapers();
        QCOMPARE(wallpapers.picture(1), d.layout.dataFolder() + "pictures/bramble.jpg");
        QCOMPARE(wallpapers.picture(2), d.layout.home("Photos/dawn.jpg"));
        QCOMPARE(wallpapers.pictureFile("missing.png"), d.layout.home("Photos/missing.png"));
        const QStringList names = wallpapers.pictureNames();
        QCOMPARE(names.count("dawn.jpg"), 1);
        QVERIFY(names.contains("mine.png") && names.contains("night.jpg"));
        QCOMPARE(d.errors, QStringList{});
    }

    // Installed there are no helper programs: the buttons ask logind through the host.
    void shutDownAndRestartAskTheHostsPowerConcern()
    {
        InstalledDesktop d;
        auto& dialog = d.window<ShutdownDialog>(WindowId::ShutDown);
        dialog.show();
        d.log->clear();
        QTest::mouseClick(dialog.shutDownButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.restartButton(), Qt::LeftButton);
        QCOMPARE(d.log->calls, (std::vector<std::string>{"power off", "power reboot"}));
        QCOMPARE(d.errors, QStringList{});

        d.log->powerRefusal = "Access denied";
        QTest::mouseClick(dialog.shutDownButton(), Qt::LeftButton);
        QCOMPARE(d.errors, QStringList{"The computer could not be switched off: Access denied"});
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(InstalledLayoutTest)
#include "test_installed_layout.moc"

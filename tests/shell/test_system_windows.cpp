// The System menu's windows: Preferences, Administration and Help, and the
// wallpaper list read without trusting its size.
#include "support/DesktopFixture.h"
#include "base/core/Places.h"
#include "base/core/TextFile.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "platform/file/FileRegistry.h"
#include "shell/administration/AdministrationWindow.h"
#include "shell/administration/Installation.h"
#include "shell/help/HelpPages.h"
#include "shell/help/HelpWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TopPanel.h"
#include "shell/preferences/PreferencesWindow.h"
#include "tests/support/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QAccessible>
#include <QtTest>

namespace {
using enum WindowId;

// Brings a window to the front and waits until it really is the active one, since Preferences and
// Help do part of their work on activation. If the wait fails, the macro returns from this helper
// only: the test is marked as failed but its next lines still run.
void activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QTRY_VERIFY(window.isActiveWindow());
}

// Gives the texts in the order the list shows them; a caller that does not care about the order
// sorts them itself.
QStringList itemsOf(QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// One pixel is enough, because each test picture is told apart by a single colour.
QColor previewColour(PreferencesWindow& window, int desktop)
{
    return window.preview(desktop)->picture().toImage().pixelColor(1, 1);
}

// Makes the item current and then clicks its centre. The click goes to the viewport, as an item
// view gets its mouse events there, and visualItemRect() is counted from the viewport's corner
// too.
void clickItem(QListWidget* list, const QString& name)
{
    const auto found = list->findItems(name, Qt::MatchExactly);
    // Checked before first() is called, which must not be used on an empty list.
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Opened without text mode, so the bytes come back as they are on disk and the line ends "\r\n"
// can be compared exactly. The path is relative, so the program folder has to be the current
// directory.
QByteArray wallpaperFile()
{
    QFile f("System/settings/wallpaper.txt");
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

class SystemWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void preferencesListsThePicturesFolderOnEveryActivation()
    {
        DesktopFixture desktop;
        // Made before the first activation, since the list is read from the folder at that moment.
        // Folders are listed beside the pictures.
        QDir().mkpath("Users/User1/Home/Immagini/Holidays");
        auto& preferences = static_cast<PreferencesWindow&>(desktop.window(Preferences));
        activate(preferences);
        // The activation has to leave the window first, or the next call would bring no new one.
        // The second reading must replace the entries: if it added to them, "one.png" would stand
        // there twice.
        QApplication::setActiveWindow(&desktop.topPanel());
        activate(preferences); // twice: every entry still once
        const QStringList expected{"Holidays", "four.png", "one.png", "three.png", "two.png"};
        for (int k = 1; k <= 4; ++k) {
            QStringList items = itemsOf(preferences.list(k));
            // The order in the list is not under test. Sorting is case-sensitive, which puts the
            // capital H of "Holidays" before the small letters.
            items.sort();
            QCOMPARE(items, expected);
        }
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(previewColour(preferences, k), colours[k - 1]);
        // Tabs are counted from 0 and desktops from 1, so tab 2 is "Desktop 3".
        QCOMPARE(preferences.tabs()->tabText(2), QString("Desktop 3"));
        QCOMPARE(preferences.tabs()->currentIndex(), 0);
    }

    void aChoiceTakesEffectAtOnceAndIsWrittenWhenHidden()
    {
        DesktopFixture desktop;
        auto& preferences = static_cast<PreferencesWindow&>(desktop.window(Preferences));
        activate(preferences);
        desktop.log->clear();
        preferences.tabs()->setCurrentIndex(2);
        clickItem(preferences.list(3), "one.png");
        QCOMPARE(desktop.session().wallpapers().name(3), QString("one.png"));
        QCOMPARE(previewColour(preferences, 3), QColor(Qt::red));
        // Each preview is named by its picture's file.
        for (int k = 1; k <= 4; ++k) {
            QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(preferences.preview(k));
            QCOMPARE(preview->role(), QAccessible::Graphic);
            QCOMPARE(preview->text(QAccessible::Name), desktop.session().wallpapers().name(k));
        }
        QVERIFY(desktop.log->matching("wallpaper").empty()); // the screen changes at the button's click
        QCOMPARE(wallpaperFile(), QByteArray("one.png\r\ntwo.png\r\nthree.png\r\nfour.png\r\n"));

        QTest::mouseClick(preferences.pieces().minimizeButton, Qt::LeftButton); // minimizing hides it too
        QCOMPARE(wallpaperFile(), QByteArray("one.png\r\ntwo.png\r\none.png\r\nfour.png\r\n"));
    }

    // The keys choose as the pointer does: the arrows only move the selection, Enter
    // or Space takes the selected name, and hiding writes the list.
    void aChoiceByKeysIsTheSameAsAClick()
    {
        DesktopFixture desktop;
        auto& preferences = static_cast<PreferencesWindow&>(desktop.window(Preferences));
        activate(preferences);
        // Right twice on the tab bar to Desktop 3, and Tab from there to its list.
        QTabBar* bar = preferences.tabs()->tabBar();
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Tab);
        QListWidget* list = preferences.list(3);
        QCOMPARE(QApplication::focusWidget(), list);
        // The arrows bring the selection to a name, and choose nothing by themselves.
        const auto selectByArrows = [list](const QString& name) {
            QTest::keyClick(list, Qt::Key_Home);
            while (list->currentItem()->text() != name && list->currentRow() < list->count() - 1)
                QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentItem()->text(), name);
        };
        selectByArrows("one.png");
        QCOMPARE(desktop.session().wallpapers().name(3), QString("three.png"));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(desktop.session().wallpapers().name(3), QString("one.png"));
        QCOMPARE(previewColour(preferences, 3), QColor(Qt::red));
        selectByArrows("two.png");
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(desktop.session().wallpapers().name(3), QString("two.png"));
        QCOMPARE(previewColour(preferences, 3), QColor(Qt::green));
        QVERIFY(preferences.isVisible());

        QTest::keyClick(list, Qt::Key_Escape); // closes the window, which writes the list
        QTRY_VERIFY(!preferences.isVisible());
        QCOMPARE(wallpaperFile(), QByteArray("one.png\r\ntwo.png\r\ntwo.png\r\nfour.png\r\n"));
        QVERIFY(desktop.errors.isEmpty());
    }

    // The list cannot be written whole (a file-size limit, as on a full disk): the
    // error box says so, the old list stays, and the choice stays with the window,
    // written at the next close that succeeds.
    void aListThatCannotBeWrittenShowsTheErrorAndKeepsTheChoice()
    {
        DesktopFixture desktop;
        auto& preferences = static_cast<PreferencesWindow&>(desktop.window(Preferences));
        activate(preferences);
        clickItem(preferences.list(3), "one.png");
        const QByteArray before = wallpaperFile();
        {
            // The new list takes 9 + 9 + 9 + 10 = 37 bytes with its line ends, so a limit of 10
            // stops it part of the way. The braces end the limit, so that the later write can
            // succeed.
            testsupport::FileSizeLimit limit(10);
            QTest::mouseClick(preferences.pieces().closeButton, Qt::LeftButton);
            // Waited for inside the braces, so the limit still holds at the moment the window
            // hides and writes its list.
            QTRY_VERIFY(!preferences.isVisible());
        }
        QCOMPARE(desktop.errors, QStringList{"Unable to create file \"./System/settings/wallpaper.txt\""});
        QCOMPARE(wallpaperFile(), before);
        // A write that failed may leave no half-written or temporary file beside the old list.
        QCOMPARE(QDir("System/settings").entryList(QDir::Files), QStringList{"wallpaper.txt"});

        activate(preferences);
        // The choice lives in the session and not in the window's lists, so it outlasts the failed
        // write and the new activation.
        QCOMPARE(desktop.session().wallpapers().name(3), QString("one.png"));
        QCOMPARE(previewColour(preferences, 3), QColor(Qt::red));
        // Hiding writes again, this time without the limit, and the choice made before the failure
        // reaches the disk.
        preferences.hide();
        QCOMPARE(wallpaperFile(), QByteArray("one.png\r\ntwo.png\r\none.png\r\nfour.png\r\n"));
    }

    // A preview that cannot be loaded is reported once per activation: the
    // activation that comes back to the window when its error box closes is no new
    // one, and brings no second box.
    void aPreviewErrorIsShownOnceAndNotAgainWhenItsBoxCloses()
    {
        DesktopFixture desktop({.pictures = {{"one.png", Qt::red}, {"two.png", Qt::green}}});
        auto& preferences = static_cast<PreferencesWindow&>(desktop.window(Preferences));
        QWidget& elsewhere = desktop.topPanel();
        // Takes the place of the fixture's sink but fills the same list. Moving the activation
        // away imitates a real error box, which becomes the active window when it opens.
        setErrorBoxSink([&](const QString& text, ErrorBoxPlace) {
            desktop.errors << text;
            QApplication::setActiveWindow(&elsewhere); // the box takes the activation
        });
        // activate() cannot be used here: it waits until the window is active, while the error box
        // takes the activation away again at once.
        preferences.show();
        QApplication::setActiveWindow(&preferences);
        QTRY_COMPARE(desktop.errors.size(), 1);
        // Two pictures are missing, three.png and four.png, but one activation brings one box, and
        // it names the first of them.
        QVERIFY(desktop.errors[0].contains("three.png"));

        QApplication::setActiveWindow(&preferences); // the box closed
        QCOMPARE(desktop.errors.size(), 1);
        // Now the activation leaves without a box being the reason, so the return below counts as
        // a new one and the error is reported again: two in all.
        QApplication::setActiveWindow(&elsewhere); // the user comes back later
        QApplication::setActiveWindow(&preferences);
        QCOMPARE(desktop.errors.size(), 2);
    }

    void aFolderOrAnEmptyChoiceShowsAnErrorAndChangesNothing()
    {
        DesktopFixture desktop;
        QDir().mkpath("Users/User1/Home/Immagini/Holidays");
        auto& preferences = static_cast<PreferencesWindow&>(desktop.window(Preferences));
        activate(preferences);
        // The folder stands in the list like a picture, so it can be clicked, but it cannot be
        // loaded as one. The error comes before the name is taken over, so Desktop 1 keeps
        // "one.png".
        clickItem(preferences.list(1), "Holidays");
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY(desktop.errors[0].contains("Holidays"));
        QCOMPARE(desktop.session().wallpapers().name(1), QString("one.png"));
        preferences.list(1)->setCurrentItem(nullptr);
        // There is no item to click, so choose() is called directly. guard() turns the error it
        // throws into an error box, which the list of errors then counts.
        guard([&] { preferences.choose(1); }); // nothing selected: an empty name
        QCOMPARE(desktop.errors.size(), 2);
        QCOMPARE(desktop.session().wallpapers().name(1), QString("one.png"));
    }

    void aHugeWallpaperLineCostsNothingAndFailsNamingItWhole()
    {
        // One line of 50 MB, then three good ones.
        ProgramFolderOptions options;
        // The other three names are ordinary, to show that the lines after the long one are still
        // read as their own.
        options.wallpaperLines = {QString(50'000'000, 'x'), "two.png", "three.png", "four.png"};
        DesktopFixture desktop(options);
        QVERIFY(desktop.errors.isEmpty()); // Desktop 2 is the one shown at start
        // The name is cut at 4096 characters and the rest of the line is skipped. If the rest were
        // read as the next line, Desktop 2 would get a row of x's and not "two.png".
        QCOMPARE(desktop.session().wallpapers().name(1).size(), 4096);
        QCOMPARE(desktop.session().wallpapers().name(2), QString("two.png"));
        // The long name does no harm until its desktop is asked for; only then does loading fail,
        // with one error box.
        QTest::mouseClick(desktop.bottomPanel().desktopButton(1), Qt::LeftButton);
        QCOMPARE(desktop.errors.size(), 1);
        // The whole line is named: the error box wraps it instead of cutting it.
        QVERIFY2(desktop.errors[0].contains(desktop.session().wallpapers().name(1)),
                 qPrintable(desktop.errors[0].left(400)));
    }

    void onlyARegularFileIsReadAsTheWallpaperList()
    {
        ProgramFolder folder({.writeWallpaperList = false, .pictures = {}});
        // A folder of that name exists as a path but holds no lines. read() has to throw, rather
        // than return as if the list were empty.
        QVERIFY(QDir().mkpath("System/settings/wallpaper.txt"));
        // The class is used by itself, without a desktop, so the exception reaches the test
        // directly and not as an error box.
        Wallpapers wallpapers(PlaceMap::programFolder());
        QVERIFY_THROWS_EXCEPTION(EError, wallpapers.read());
    }

    void installWritesInItsOrderAndUninstallUndoesTheStartup()
    {
        DesktopFixture desktop;
        // Tells the recording registry that this key exists, which makes Install write the desktop
        // settings. In the source four backslashes stand for two, so the key has a double
        // backslash after HKCU, as in the expected lines below.
        desktop.log->existingKeys = {"HKCU\\\\Control Panel\\desktop"};
        auto& administration = static_cast<AdministrationWindow&>(desktop.window(Administration));
        desktop.log->clear();
        QTest::mouseClick(administration.installButton(), Qt::LeftButton);
        const std::string policy = "HKCU\\\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer\\";
        // Computed from the session's places, because the full path depends on the folder this run
        // works in.
        const std::string wallpaper = installation::welcomeWallpaper(desktop.session().places()).toStdString();
        const std::vector<std::string> expected{
            "open ./System/bin/disable_windows_keys.reg",
            "registry open HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run",
            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one call, its text in two pieces
            "registry string HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run Brambleden=C:\\Program "
            "Files\\Brambleden\\Brambleden.exe",
            "registry open HKCU\\\\Control Panel\\desktop",
            "registry string HKCU\\\\Control Panel\\desktop Wallpaper=" + wallpaper,
            "registry string HKCU\\\\Control Panel\\desktop TileWallpaper=1",
            "registry string HKCU\\\\Control Panel\\desktop WallpaperStyle=2",
            "registry string HKCU\\\\Control Panel\\desktop ScreenSaveActive=0",
            "wallpaper persistent ",
            "screensaver off",
            "registry open " + policy,
            "registry integer " + policy + " NoDesktop=1",
        };
        // The log is compared whole and in order: keys file, start entry, desktop settings,
        // wallpaper and screen saver, policy. A step that is added, dropped or moved fails here.
        QCOMPARE(desktop.log->calls, expected);
        QVERIFY(wallpaper.ends_with("/System/settings/welcomebrambleden.bmp"));
        QFile marker("System/settings/installed");
        QVERIFY(marker.exists());
        // The marker is empty: that it exists is all it says.
        QCOMPARE(marker.size(), 0);

        desktop.log->clear();
        QTest::mouseClick(administration.uninstallButton(), Qt::LeftButton);
        // Uninstall writes the RunOnce entry before it deletes the Run entry, then sets NoDesktop
        // back to 0. The wallpaper and screen saver values written by Install are not touched.
        QCOMPARE(desktop.log->calls,
                 (std::vector<std::string>{
                     "registry open HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
                     // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one call, its text in two pieces
                     "registry string HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce "
                     "Brambleden=C:\\ProgramFiles\\Brambleden\\Brambleden.exe",
                     "registry open HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                     "registry delete HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run Brambleden",
                     "registry open " + policy,
                     "registry integer " + policy + " NoDesktop=0",
                 }));
        QVERIFY(marker.exists()); // "Return to Windows" stays gone

        QTest::mouseClick(administration.cancelButton(), Qt::LeftButton);
        QVERIFY(!administration.isVisible());
    }

    void withoutTheDesktopKeyInstallLeavesTheHostSettingsAlone()
    {
        // No existing key is named to the recording registry here, so the desktop key is not
        // found. That is the only difference from the full installation above.
        DesktopFixture desktop;
        desktop.log->clear();
        installation::install(desktop.session().host(), desktop.session().places());
        QVERIFY(desktop.log->matching("wallpaper").empty());
        QVERIFY(desktop.log->matching("screensaver").empty());
        // The one integer still written is the NoDesktop policy, the only integer among the full
        // installation's steps. The marker is made as well, so leaving out the desktop settings
        // does not end the installation early.
        QCOMPARE(desktop.log->matching("registry integer").size(), size_t(1));
        QVERIFY(QFile::exists("System/settings/installed"));
    }

    // A folder where the marker goes: Install cannot create it, and says so.
    void aMarkerThatCannotBeWrittenFailsTheInstall()
    {
        DesktopFixture desktop;
        // While a folder bears the marker's name, no file of that name can be created.
        QVERIFY(QDir().mkpath("System/settings/installed"));
        auto& administration = static_cast<AdministrationWindow&>(desktop.window(Administration));
        QTest::mouseClick(administration.installButton(), Qt::LeftButton);
        QCOMPARE(desktop.errors, QStringList{"Unable to create file \"./System/settings/installed\""});
        // The folder is still there: Install did not remove it to make room for its marker.
        QVERIFY(QFileInfo("System/settings/installed").isDir());
    }

    void onLinuxUninstallLeavesNoAutostartEntry()
    {
        DesktopFixture desktop;
        QTemporaryDir config;
        // Set before the registry is made and before autostartFile() is asked, so that both use
        // the test's own folder and not the settings of the user who runs the test.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        platform::Host& host = desktop.session().host();
        // Takes the place of the recording registry, so from here on the values are really stored
        // and can be read back.
        host.registry = std::make_unique<platform::file::FileRegistry>();
        const QString autostart = QString::fromStdString(platform::file::FileRegistry::autostartFile());
        installation::install(desktop.session().host(), desktop.session().places());
        installation::install(desktop.session().host(),
                              desktop.session().places()); // twice: the same values, one marker
        QVERIFY(QFile::exists(autostart));
        // A second object, apart from the one the host holds, so what it finds has gone through
        // the store and is not just remembered by the writer.
        platform::file::FileRegistry store;
        // value_or("") turns a missing value into an empty text, so the comparison fails with a
        // readable message instead of reading an empty optional.
        QCOMPARE(
            store.readString(platform::RegistryRoot::CurrentUser, "Control Panel\\desktop", "Wallpaper").value_or(""),
            installation::welcomeWallpaper(desktop.session().places()).toStdString());
        installation::uninstall(host);
        QVERIFY(!QFile::exists(autostart));
        // An empty optional means that the entry itself is gone, not that it was set to an empty
        // text.
        QVERIFY(!store.readString(platform::RegistryRoot::LocalMachine, installation::kRunKey, "Brambleden"));
        QCOMPARE(store.readString(platform::RegistryRoot::LocalMachine, installation::kRunOnceKey, "Brambleden")
                     .value_or(""),
                 std::string(installation::kRunOnceCommand));
        // The environment belongs to the whole process, so the variable is removed again for the
        // tests that follow.
        qunsetenv("XDG_CONFIG_HOME");
    }

    void administrationShowsItsNotes()
    {
        DesktopFixture desktop;
        auto& administration = static_cast<AdministrationWindow&>(desktop.window(Administration));
        // The notes are there to be read, so they must not be editable; one word from them is
        // enough to show that they were loaded.
        QVERIFY(administration.notes()->isReadOnly());
        QVERIFY(administration.notes()->toPlainText().contains("/NOGUIBOOT"));
        QCOMPARE(administration.installButton()->text(), QString("Install Brambleden"));
        QCOMPARE(administration.uninstallButton()->geometry(), QRect(16, 152, 123, 25));
    }

    void helpPagesByNextPreviousAndTopics()
    {
        DesktopFixture desktop;
        auto& help = static_cast<HelpWindow&>(desktop.window(Help));
        activate(help);
        QCOMPARE(help.heading()->text(), QString("Brambleden How to"));
        // After activation the count is 0 with the index on show. The first click leads to page 1,
        // which is the index again, so the first heading stays the same; five clicks end at page
        // 5, "Desktop help".
        const QStringList headings{"Brambleden How to", "Main menu bar", "Bottom bar", "Windows help", "Desktop help"};
        for (const QString& heading : headings) {
            QTest::mouseClick(help.nextLink(), Qt::LeftButton);
            QCOMPARE(help.heading()->text(), heading);
        }
        QTest::mouseClick(help.nextLink(), Qt::LeftButton); // past the end: the count grows, nothing changes
        QTest::mouseClick(help.nextLink(), Qt::LeftButton);
        QCOMPARE(help.page(), 7);
        QCOMPARE(help.heading()->text(), QString("Desktop help"));
        // The count stands at 7, so these two clicks only bring it back to 6 and 5, and the last
        // page stays. The next click reaches page 4.
        QTest::mouseClick(help.previousLink(), Qt::LeftButton);
        QTest::mouseClick(help.previousLink(), Qt::LeftButton);
        QCOMPARE(help.heading()->text(), QString("Desktop help"));
        QTest::mouseClick(help.previousLink(), Qt::LeftButton);
        QCOMPARE(help.heading()->text(), QString("Windows help"));
        QCOMPARE(help.text()->toPlainText().split('\n'), helpPage(4).lines);

        // From page 4 to 3 and then to 2, the main menu bar.
        QTest::mouseClick(help.previousLink(), Qt::LeftButton);
        QTest::mouseClick(help.previousLink(), Qt::LeftButton);
        QCOMPARE(help.heading()->text(), QString("Main menu bar"));
        QTest::mouseClick(help.previousLink(), Qt::LeftButton); // back to the index
        // Page 1 is the index: its heading stands further right, at x 160, and a picture takes the
        // place of the text. On the text pages the heading is at x 10, as the last check shows.
        QCOMPARE(help.heading()->pos(), QPoint(160, 64));
        QVERIFY(help.picture()->isVisible() && !help.text()->isVisible());

        // A topic sets the count to its own number, so "Next >" goes on from there: topic 4, then
        // page 5.
        QTest::mouseClick(help.topic(4), Qt::LeftButton); // "Windows help", then "Next >"
        QTest::mouseClick(help.nextLink(), Qt::LeftButton);
        QCOMPARE(help.heading()->text(), QString("Desktop help"));
        QCOMPARE(help.heading()->pos(), QPoint(10, 64));
    }

    void helpStartsCountingAgainAtActivation()
    {
        DesktopFixture desktop;
        auto& help = static_cast<HelpWindow&>(desktop.window(Help));
        activate(help);
        QTest::mouseClick(help.topic(3), Qt::LeftButton);
        QCOMPARE(help.heading()->text(), QString("Bottom bar"));
        // The window has to lose the activation first, as the count is reset only when it gets it
        // back.
        QApplication::setActiveWindow(&desktop.topPanel());
        activate(help);
        QCOMPARE(help.page(), 0);
        QCOMPARE(help.heading()->text(), QString("Bottom bar")); // what is shown stays
        // The count may go below zero. There is no page -1, so the heading stays as it is.
        QTest::mouseClick(help.previousLink(), Qt::LeftButton);
        QCOMPARE(help.page(), -1);
        QCOMPARE(help.heading()->text(), QString("Bottom bar"));
        // Two clicks take the count from -1 to 0 and then to 1, and only page 1 changes what is
        // shown.
        QTest::mouseClick(help.nextLink(), Qt::LeftButton);
        QTest::mouseClick(help.nextLink(), Qt::LeftButton);
        QCOMPARE(help.heading()->text(), QString("Brambleden How to"));
    }

    void helpTextsAndLinks()
    {
        // The pages are plain data and can be checked before any desktop is built.
        QCOMPARE(helpPage(2).lines.size(), 43);
        QCOMPARE(helpPage(2).lines.first(),
                 QString("On the right there are three menu, on the left there is the clock."));
        QVERIFY(helpPage(2).lines.contains("Internet:You can open the browser for Internet."));
        QVERIFY(helpPage(2).lines.contains("Administration: Allow to install Brambleden"));
        QCOMPARE(helpPage(3).lines.size(), 4);
        QCOMPARE(helpPage(4).lines.last(),
                 QString("In the bottom bar you can click on \"prev\" or \"next\" for navigate in the window content"));
        QCOMPARE(helpPage(5).lines.size(), 5);

        DesktopFixture desktop;
        auto& help = static_cast<HelpWindow&>(desktop.window(Help));
        LinkLabel* link = help.topic(5);
        QCOMPARE(link->text(), QString("Desktop"));
        QCOMPARE(link->pos(), QPoint(161, 170));
        // The enter event is made by hand, as no real pointer moves over the window. Its three
        // points are the positions in the widget, in the window and on the screen.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // sendEvent() delivers at once and does not take ownership, so the event may live on the
        // stack and the colour can be checked on the next line.
        QApplication::sendEvent(link, &enter);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        // Leaving must bring black back, or each link the pointer has passed over would stay
        // green.
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
};

QTEST_MAIN(SystemWindowsTest)
#include "test_system_windows.moc"

// Start-up: the windows' order and visibility, the host calls of the takeover, and
// what start-up does when the wallpaper list or a picture cannot be read.
#include "support/DesktopFixture.h"
#include "base/frame/FramedWindow.h"
#include "base/session/DesktopSession.h"
#include "base/session/WindowCatalog.h"
#include "accessories/memo/MemoWindow.h"
#include "graphics/paint/PaintWindow.h"
#include "base/core/Places.h"
#include "base/core/TextFile.h"
#include "shell/administration/AdministrationWindow.h"
#include "shell/icons/DesktopIcon.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TaskbarButton.h"
#include "shell/panels/TopPanel.h"
#include "shell/shutdown/ShutdownDialog.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {
// A desktop not started yet, on the recording host, in a program folder of its own.
struct UnstartedDesktop {
    explicit UnstartedDesktop(HostSession hostSession = HostSession::OverHost)
    {
        collectErrorBoxes(&errors);
        desktop.emplace(platform::makeRecordingHost(log), PlaceMap::programFolder(), hostSession);
    }
    std::shared_ptr<platform::CallLog> log = std::make_shared<platform::CallLog>();
    QStringList errors;
    ProgramFolder folder;
    std::optional<Desktop> desktop;
};

// Asks the desktop for a window from inside that window's own building: as soon
// as the window, named already, gets its first child.
class AskingWhileBuilt : public QObject {
public:
    AskingWhileBuilt(Desktop& desktop, WindowId asked) : desktop_(desktop), asked_(asked) {}
    QString answer; // the refusal's text, or "given"

protected:
    // Installed on the application, the filter sees the events of all its objects, and picks out
    // the asked window by its object name. Qt delivers ChildAdded at once, during the call that
    // adds the child, so the question below is put while the window's building is still going on.
    // Only the first answer is kept.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && answer.isEmpty() &&
            watched->objectName() == QLatin1String(windowRow(asked_).name)) {
            try {
                desktop_.window(asked_);
                answer = QStringLiteral("given");
            } catch (const std::logic_error& refusal) {
                // The exception is caught here because it must not travel through Qt's event
                // delivery. Its text is kept for the test to compare.
                answer = QString::fromUtf8(refusal.what());
            }
        }
        // False lets the event go on to its receiver, so the window is built as if nobody were
        // watching.
        return false;
    }

private:
    Desktop& desktop_;
    WindowId asked_;
};
} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void windowsComeInTheirOrderAndOnlyTheDesignedOnesShow()
    {
        DesktopFixture desktop;
        QStringList order;
        QStringList visible;
        // One pass collects both the order of all the windows and the names of those on screen, so
        // both lists describe the same moment.
        for (QWidget* w : desktop.desktop().windowsInCreationOrder()) {
            order << w->objectName();
            if (w->isVisible())
                visible << w->objectName();
        }
        // The windows shown at start come first; the menus and the framed windows follow in their order.
        const QStringList expected{"TopPanel",
                                   "BottomPanel",
                                   "ComputerIcon",
                                   "HomeIcon",
                                   "TrashIcon",
                                   "SystemMenu",
                                   "PlacesMenu",
                                   "ApplicationsMenu",
                                   "AccessoriesMenu",
                                   "GamesMenu",
                                   "GraphicsMenu",
                                   "OfficeMenu",
                                   "Memo",
                                   "Tria",
                                   "DesktopPlace",
                                   "Sudoku",
                                   "DownloadFolder",
                                   "Launcher",
                                   "Calculator",
                                   "ShutDown",
                                   "Home",
                                   "Help",
                                   "Album",
                                   "Preferences",
                                   "Administration",
                                   "VideoFolder",
                                   "ImagesFolder",
                                   "DocumentsFolder",
                                   "ComputerFolder",
                                   "CdDvd",
                                   "Trash",
                                   "MusicFolder",
                                   "WebFolder",
                                   "Browser",
                                   "Pacman",
                                   "Paint"};
        // The 36 names are the 5 start windows, 7 menus and 24 framed windows. The list is
        // compared whole, so a new window has to be added here in its place.
        QCOMPARE(order, expected);
        QCOMPARE(visible, (QStringList{"TopPanel", "BottomPanel", "ComputerIcon", "HomeIcon", "TrashIcon"}));
        // Nothing has been minimized yet, so no taskbar button may be on screen, though each can
        // already be asked for.
        for (const WindowRow& row : windowCatalog())
            if (row.taskbar.caption)
                QVERIFY(!desktop.bottomPanel().taskbarButton(row.id)->isVisible());
        QVERIFY(desktop.errors.isEmpty());
    }

    // Shown before their controls are built, the start windows show every control
    // once it is built, but the ones hidden on purpose (the taskbar's, above).
    void theStartWindowsShowTheirControlsOnceBuilt()
    {
        DesktopFixture desktop;
        TopPanel& top = desktop.topPanel();
        for (const MenuId menu : {MenuId::Applications, MenuId::Places, MenuId::System})
            QVERIFY(top.title(menu)->isVisible());
        QVERIFY(top.clock()->isVisible());
        BottomPanel& bottom = desktop.bottomPanel();
        QVERIFY(bottom.minimizeAllPicture()->isVisible());
        for (int k = 1; k <= 4; ++k)
            QVERIFY(bottom.desktopButton(k)->isVisible());
        for (const DesktopIcon* icon : desktop.desktop().icons()) {
            QVERIFY(icon->background()->isVisible());
            QVERIFY(icon->picture()->isVisible());
            QVERIFY(icon->caption()->isVisible());
        }
    }

    void windowsAskedForBeforeTheirTurnAreBuiltThenAndTheRestFollowInTheEventLoop()
    {
        UnstartedDesktop unstarted;
        Desktop& desktop = *unstarted.desktop;
        desktop.start();
        QCOMPARE(desktop.windowsInCreationOrder().size(), size_t(5)); // the start windows, on screen

        // "Places" opens its menu, and the Trash is shown, before either had its turn.
        desktop.topPanel().openMenu(MenuId::Places);
        QVERIFY(desktop.menu(MenuId::Places).isVisible());
        desktop.window(WindowId::Trash).show();
        QStringList order;
        for (QWidget* w : desktop.windowsInCreationOrder())
            order << w->objectName();
        QCOMPARE(order.size(), 5 + kMenuCount + static_cast<int>(WindowId::Trash) + 1);
        QCOMPARE(order.back(), QStringLiteral("Trash"));

        QTRY_COMPARE(desktop.windowsInCreationOrder().size(), size_t(5 + kMenuCount + kFramedWindowCount));
        QVERIFY(desktop.window(WindowId::Trash).isVisible());
        QVERIFY(unstarted.errors.isEmpty());
    }

    void aWindowAskedForWhileItIsBeingBuiltOrBeforeStartIsRefusedByName()
    {
        UnstartedDesktop unstarted;
        Desktop& desktop = *unstarted.desktop;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, desktop.menu(MenuId::Games));

        AskingWhileBuilt asking(desktop, WindowId::Calculator);
        qApp->installEventFilter(&asking);
        desktop.start();
        desktop.finishStart();
        qApp->removeEventFilter(&asking);
        QCOMPARE(asking.answer, QStringLiteral("Desktop: the window Calculator was asked for while it is being built"));
        // Once built, it is there for every caller, and the building went on after it.
        QCOMPARE(desktop.window(WindowId::Calculator).objectName(), QStringLiteral("Calculator"));
        QCOMPARE(desktop.windowsInCreationOrder().size(), size_t(5 + kMenuCount + kFramedWindowCount));
    }

    void theStartTakesOverTheHostDesktop()
    {
        DesktopFixture desktop;
        QStringList names;
        for (int k = 1; k <= 4; ++k)
            names << desktop.session().wallpapers().name(k);
        QCOMPARE(names, (QStringList{"one.png", "two.png", "three.png", "four.png"}));
        // The host's desktop taken over, then the global keys grabbed.
        const std::vector<std::string> expected{
            "desktop-icons hide",   "taskbar hide",      "wallpaper session ./Users/User1/Home/Immagini/two.png",
            "grab Alt+F1",          "grab Alt+F2",       "grab Super+D",
            "grab Ctrl+Alt+Delete", "grab Ctrl+Alt+Tab",
        };
        // The panels are told to the host as panels meanwhile, from the desktop's own thread.
        const std::vector<std::string> panels{"panel " + std::to_string(desktop.topPanel().winId()) + " top",
                                              "panel " + std::to_string(desktop.bottomPanel().winId()) + " bottom"};
        QCOMPARE(desktop.log->matching("panel "), panels);
        std::vector<std::string> takeover;
        std::ranges::copy_if(desktop.log->calls, std::back_inserter(takeover),
                             [](const std::string& call) { return !call.starts_with("panel "); });
        QCOMPARE(takeover, expected);
        QCOMPARE(desktop.session().cascade().left(), 300);
        QCOMPARE(desktop.session().cascade().top(), 100);
        QVERIFY(desktop.session().taskbar().windows().empty());
    }

    // As the log-in session there is no host desktop beneath: nothing of one is
    // hidden at the start or shown at the end, and "Return to Windows" ends the
    // desktop, and the session with it.
    void asTheLogInSessionNoHostDesktopIsTakenOverOrGivenBack()
    {
        UnstartedDesktop unstarted(HostSession::LogIn);
        Desktop& desktop = *unstarted.desktop;
        desktop.start();
        desktop.finishStart();
        QCOMPARE(unstarted.log->matching("wallpaper"),
                 std::vector<std::string>{"wallpaper session ./Users/User1/Home/Immagini/two.png"});
        // The session's autostart entries are started, once.
        QTRY_COMPARE(unstarted.log->matching("autostart"), std::vector<std::string>{"autostart"});
        auto& dialog = desktop.windowAs<ShutdownDialog>(WindowId::ShutDown);
        // Even once installed, the way out of the session stays.
        replaceFile(desktop.session().places().file(PlaceFile::InstalledMarker), {});
        dialog.show();
        QVERIFY(dialog.returnButton()->isVisible());
        QCOMPARE(dialog.returnButton()->text(), "Log Out");
        QSignalSpy ended(&desktop.session(), &DesktopSession::endRequested);
        QTest::mouseClick(dialog.returnButton(), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(unstarted.log->matching("taskbar").empty());
        QVERIFY(unstarted.log->matching("desktop-icons").empty());
        QVERIFY(unstarted.errors.isEmpty());
    }

    // Over another desktop nothing of a log-in session is started, and the
    // dialog's button keeps its name.
    void overAHostDesktopNoAutostartEntryIsStarted()
    {
        DesktopFixture desktop;
        QTest::qWait(50);
        QVERIFY(desktop.log->matching("autostart").empty());
        auto& dialog = static_cast<ShutdownDialog&>(desktop.window(WindowId::ShutDown));
        QCOMPARE(dialog.returnButton()->text(), "Return to Windows");
    }

    // In a log-in session Install makes the desktop the user's default session and
    // touches nothing else: no registry (whose Run value becomes an autostart entry
    // other desktops run), no wallpaper, no marker. Uninstall undoes just that.
    void administrationInALogInSessionRecordsTheDefaultSessionAlone()
    {
        UnstartedDesktop unstarted(HostSession::LogIn);
        Desktop& desktop = *unstarted.desktop;
        desktop.start();
        desktop.finishStart();
        auto& administration = desktop.windowAs<AdministrationWindow>(WindowId::Administration);
        QVERIFY(administration.notes()->toPlainText().contains("log-in session"));
        QVERIFY(!administration.notes()->toPlainText().contains("Windows"));
        unstarted.log->clear();
        QTest::mouseClick(administration.installButton(), Qt::LeftButton);
        QTest::mouseClick(administration.uninstallButton(), Qt::LeftButton);
        QCOMPARE(unstarted.log->calls,
                 (std::vector<std::string>{"default session brambleden", "default session forget brambleden"}));
        QVERIFY(!QFileInfo::exists(hostPath(desktop.session().places().file(PlaceFile::InstalledMarker))));
        QVERIFY(unstarted.errors.isEmpty());
    }

    // Without a list the desktops show the pictures that come with the desktop: the
    // host's wallpaper is Desktop 2's, and the icons lie on it, not on white squares.
    void missingWallpaperListShowsOneErrorAndTheDesktopsOwnPictures()
    {
        DesktopFixture desktop({.writeWallpaperList = false, .pictures = {{"bramble.jpg", Qt::green}}});
        QCOMPARE(desktop.errors, QStringList{"Unable to open file \"./System/settings/wallpaper.txt\""});
        QVERIFY(desktop.topPanel().isVisible() && desktop.bottomPanel().isVisible());
        QCOMPARE(desktop.log->matching("wallpaper"),
                 std::vector<std::string>{"wallpaper session ./Users/User1/Home/Immagini/bramble.jpg"});
        for (const DesktopIcon* icon : desktop.desktop().icons()) {
            const QImage background = icon->background()->picture().toImage();
            QVERIFY2(!background.isNull(), qPrintable(icon->objectName()));
            const QColor middle = background.pixelColor(background.rect().center()); // of a JPEG: near green
            QVERIFY2(middle.green() > 240 && middle.red() < 16 && middle.blue() < 16, qPrintable(middle.name()));
        }
    }

    void missingWallpaperPictureShowsOneErrorNamingIt()
    {
        // Only the first picture exists, while the list still names four. Desktop 2 is the one
        // shown at start, so two.png is reported; three.png and four.png are missing too but bring
        // no box at this point.
        DesktopFixture desktop({.pictures = {{"one.png", Qt::red}}});
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY2(desktop.errors[0].startsWith("Unable to load picture \"./Users/User1/Home/Immagini/two.png\""),
                 qPrintable(desktop.errors[0]));
        QVERIFY(desktop.topPanel().isVisible() && desktop.bottomPanel().isVisible());
    }

    // Only "Return to Windows" gives the host's desktop back.
    // A window hidden since start has only its frame: its own controls come with its
    // first show, or with the first accessor that hands one out, and stay after.
    void hiddenWindowsBuildTheirOwnControlsWhenFirstNeeded()
    {
        DesktopFixture desktop;
        using Accessor = QWidget* (*)(QWidget&);
        const struct {
            QWidget& window;
            const char* controlClass; // of the window's own controls, not the frame's
            Accessor ask;             // hands one out; none: the window is shown
        } cases[] = {
            {desktop.window(WindowId::Sudoku), "QLineEdit", nullptr},
            {desktop.window(WindowId::Browser), "QTabBar", nullptr},
            {desktop.window(WindowId::Memo), "QPlainTextEdit",
             [](QWidget& w) -> QWidget* { return static_cast<MemoWindow&>(w).textField(); }},
            {desktop.window(WindowId::Paint), "QComboBox",
             [](QWidget& w) -> QWidget* { return static_cast<PaintWindow&>(w).lineColours(); }},
            {desktop.desktop().menu(MenuId::Places), "Picture",
             [](QWidget& w) -> QWidget* { return static_cast<MenuWindow&>(w).icon(0); }},
        };
        const auto owned = [](QWidget& window, const char* controlClass) {
            QList<QWidget*> found;
            for (QWidget* w : window.findChildren<QWidget*>())
                if (w->inherits(controlClass))
                    found << w;
            return found;
        };
        for (const auto& c : cases) {
            const QByteArray name = c.window.objectName().toLatin1();
            QVERIFY2(owned(c.window, c.controlClass).isEmpty(), name);
            if (c.ask)
                QVERIFY2(c.ask(c.window) != nullptr, name);
            else
                c.window.show();
            const QList<QWidget*> built = owned(c.window, c.controlClass);
            QVERIFY2(!built.isEmpty(), name);
            c.window.show();
            c.window.hide();
            c.window.show();
            QCOMPARE(owned(c.window, c.controlClass), built);
            c.window.hide();
        }
    }

    // Only "Return to Windows" gives the host's desktop back.
    void closingTheMainWindowEndsTheProgramLeavingTheHostDesktopHidden()
    {
        DesktopFixture desktop;
        QSignalSpy ended(&desktop.session(), &DesktopSession::endRequested);
        desktop.log->clear();
        // close() returns true when the window accepted the closing.
        QVERIFY(desktop.topPanel().close());
        QCOMPARE(ended.count(), 1);
        // An empty log means that neither the host's taskbar nor its icons were asked to show
        // again.
        QVERIFY(desktop.log->calls.empty());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"

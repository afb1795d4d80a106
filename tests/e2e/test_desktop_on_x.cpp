// The real desktop on a private X server, with the x11 host layer, driven by real
// pointer input (xdotool): menus, the cascade, the taskbar and the desktop panels;
// one desktop to a display.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/XvfbTestMain.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/PrivateXvfb.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;

void pointer(const QStringList& actions)
{
    QProcess::execute(QStringLiteral("xdotool"), actions);
}

// The command of a desktop entry's Exec line, split into its words.
QStringList desktopEntryCommand(const QString& entry)
{
    for (const QByteArray& line : testsupport::fileContents(entry).split('\n'))
        if (line.startsWith("Exec="))
            return QProcess::splitCommand(QString::fromUtf8(line.mid(5)));
    return {};
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}
} // namespace

class DesktopOnXTest : public QObject {
    Q_OBJECT
public:
    explicit DesktopOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    testsupport::ChildProcess desktop_;
    XWindows x_;
    xcb_window_t dock_ = 0;
    xcb_window_t hostDesktop_ = 0; // the host's own desktop window
    pid_t longProgram_ = 0;        // started from the launcher; ended with the test

    qint64 pid() const { return desktop_->processId(); }
    bool hostShown() { return x_.isMapped(dock_) && x_.isMapped(hostDesktop_); }
    bool hostHidden() { return !x_.isMapped(dock_) && !x_.isMapped(hostDesktop_); }
    QString giveBackEntry() const { return folder_.filePath("config/autostart/brambleden-give-back.desktop"); }

    // A program that runs until it is ended, started from the launcher ("Windows"):
    // its process id, once it runs.
    pid_t startLongProgramFromTheLauncher(qint64 desktop)
    {
        const QString marker = folder_.filePath("long-program.pid");
        const QString program = folder_.filePath("long-program");
        testsupport::writeFile(program, "#!/bin/sh\necho $$ > '" + marker.toUtf8() + ".part' && mv '" +
                                            marker.toUtf8() + ".part' '" + marker.toUtf8() + "'\nexec sleep 600\n");
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const int shown = x_.mappedCount(desktop);
        pointer({"mousemove", "50", "11"}); // over "Applications"
        if (!QTest::qWaitFor([&] { return x_.mappedCount(desktop) == shown + 1; }))
            return 0;
        pointer({"mousemove", "77", QString::number(23 + 24)}); // over "Accessories"
        if (!QTest::qWaitFor([&] { return x_.mappedCount(desktop) == shown + 2; }))
            return 0;
        pointer({"mousemove", "220", QString::number(23 + 48 * 2 + 24), "click", "1"}); // "Windows"
        if (!QTest::qWaitFor([&] { return x_.find(desktop, "Windows").value_or(XWindows::Window{}).mapped; }))
            return 0;
        const QPoint launcher = x_.find(desktop, "Windows")->geometry.topLeft();
        pointer({"mousemove", QString::number(launcher.x() + 100), QString::number(launcher.y() + 108), "click", "1"});
        QProcess::execute(QStringLiteral("xdotool"), {"type", "--delay", "20", program});
        pointer({"mousemove", QString::number(launcher.x() + 125), QString::number(launcher.y() + 180), "click", "1"});
        pid_t started = 0;
        const bool running =
            QTest::qWaitFor([&] { return (started = testsupport::fileContents(marker).trimmed().toInt()) > 0; }, 10000);
        return running ? started : 0;
    }
    QImage picture(const QString& name)
    {
        return QImage(folder_.filePath("Users/User1/Home/Immagini/" + name)).scaled(kSw, kSh);
    }
    QString wallpaperName(int line)
    {
        QFile list(folder_.filePath("System/settings/wallpaper.txt"));
        list.open(QIODevice::ReadOnly);
        return QString::fromUtf8(list.readAll()).split("\r\n").value(line);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        // The shut-down helpers are never the real ones in a test.
        for (const char* helper : {"System/bin/shutdown.exe", "System/bin/reboot.exe"}) {
            QFile f(folder_.filePath(helper));
            f.remove();
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 0\n");
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        dock_ = x_.createDock(QRect(0, kSh - 30, kSw, 30));
        hostDesktop_ = x_.createDesktopWindow(QRect(500, 400, 200, 100));
        QTRY_VERIFY(hostShown());

        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path());
        QVERIFY(desktop_);
    }

    void startupHidesTheHostDockAndSetsDesktopTwo()
    {
        QTRY_VERIFY(hostHidden());
        const QPoint at(700, 620);
        const QColor desktop2 = picture(wallpaperName(1)).pixelColor(at);
        QTRY_VERIFY(near(x_.wallpaperPixel(at).value_or(QColor()), desktop2));
    }

    // The panels are docks to a window manager: kept above, never given the focus
    // by it, in none of its window lists. Nothing else of the desktop's is.
    void thePanelsAreDocks()
    {
        QList<QRect> docks;
        for (const XWindows::Window& w : x_.windowsOf(pid()))
            if (w.dock)
                docks << w.geometry;
        QCOMPARE(docks.size(), 2);
        QVERIFY(docks.contains(QRect(0, 0, kSw, 23)));
        QVERIFY(docks.contains(QRect(0, kSh - 23, kSw, 23)));
    }

    void placesImagesOpensAtTheCascadePosition()
    {
        pointer({"mousemove", "130", "11"}); // over "Places"
        QTRY_VERIFY(x_.mappedCount(pid()) == 6);
        pointer({"mousemove", "220", QString::number(23 + 48 * 3 + 24), "click", "1"}); // "Images"
        QTRY_VERIFY(x_.find(pid(), "Images").value_or(XWindows::Window{}).mapped);
        QCOMPARE(x_.find(pid(), "Images")->geometry, QRect(300, 100, 396, 300));
        QCOMPARE(x_.mappedCount(pid()), 6); // the menu closed
    }

    void minimizeAndRestoreThroughTheTaskbar()
    {
        const QRect slot0(40, kSh - 23, 75, 23);
        const QByteArray emptySlot = x_.screenPixels(slot0);
        pointer({"mousemove", QString::number(300 + 278 + 19), "113", "click", "1"}); // minimize
        QTRY_VERIFY(!x_.find(pid(), "Images")->mapped);
        QTRY_VERIFY(x_.screenPixels(slot0) != emptySlot); // its button stands in slot 0

        pointer({"mousemove", QString::number(slot0.center().x()), QString::number(slot0.center().y()), "click", "1"});
        QTRY_VERIFY(x_.find(pid(), "Images")->mapped);
        QCOMPARE(x_.find(pid(), "Images")->geometry.topLeft(), QPoint(300, 100));
        QTRY_COMPARE(x_.screenPixels(slot0), emptySlot); // and is gone again
    }

    void desktopPanelsChangeTheWallpaper()
    {
        const QPoint at(700, 620);
        const QColor desktop1 = picture(wallpaperName(0)).pixelColor(at);
        QVERIFY(!near(*x_.wallpaperPixel(at), desktop1));
        pointer({"mousemove", "1240", QString::number(kSh - 12), "click", "1"}); // Desktop 1
        QTRY_VERIFY(near(x_.wallpaperPixel(at).value_or(QColor()), desktop1));
    }

    void preferencesAndHelpOpenAtTheCascade()
    {
        pointer({"mousemove", "180", "11"});                                   // over "System"
        pointer({"mousemove", "220", QString::number(23 + 24), "click", "1"}); // "Preferences"
        QTRY_VERIFY(x_.find(pid(), "Preferences").value_or(XWindows::Window{}).mapped);
        QCOMPARE(x_.find(pid(), "Preferences")->geometry.topLeft(), QPoint(340, 130)); // after Images
        pointer({"mousemove", "180", "11"});
        pointer({"mousemove", "220", QString::number(23 + 48 * 2 + 24), "click", "1"}); // "Help"
        QTRY_VERIFY(x_.find(pid(), "Help").value_or(XWindows::Window{}).mapped);
        QCOMPARE(x_.find(pid(), "Help")->geometry.topLeft(), QPoint(380, 160));
    }

    // The icons lie on the desktop: no window manager takes them on, and every other
    // window covers them, also after a click on an icon.
    void desktopIconsLieUnderEveryWindow()
    {
        const int before = x_.mappedCount(pid());
        pointer({"mousemove", "85", "225", "click", "1"}); // the Home icon's picture
        QTRY_COMPARE(x_.mappedCount(pid()), before + 1);   // the Home window, over the icons
        pointer({"mousemove", "85", "50", "click", "1"});  // the Computer icon's picture, above it
        QTRY_COMPARE(x_.mappedCount(pid()), before + 2);

        const std::vector<XWindows::Window> stack = x_.windowsOf(pid());
        QVERIFY(stack.size() > 3);
        const QList<QRect> icons{{32, 32, 108, 90}, {31, 190, 108, 90}, {32, 336, 108, 90}};
        constexpr int kMenuWidth = 154; // the menus stand above every window: no manager takes them on either
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const bool icon = icons.contains(stack[i].geometry);
            QCOMPARE(icon, i < 3); // the three icons, and only they, at the bottom
            QCOMPARE(stack[i].unmanaged, icon || stack[i].geometry.width() == kMenuWidth);
        }

        // Closed again: the Home window would cover the System menu.
        for (const QPoint window : {QPoint(48, 73), QPoint(595, 95)})
            pointer(
                {"mousemove", QString::number(window.x() + 396 - 21), QString::number(window.y() + 13), "click", "1"});
        QTRY_COMPARE(x_.mappedCount(pid()), before);
    }

    // A second desktop started on the display says so and ends: the first one's
    // windows stay as they are, and the host's stay hidden, after its guardian's end too.
    void aSecondDesktopOnTheDisplaySaysSoAndEnds()
    {
        QVERIFY(hostHidden());
        const int shown = x_.mappedCount(pid());
        testsupport::ChildProcess second = testsupport::launchDesktop(xvfb_, folder_.path());
        QVERIFY(second);
        QVERIFY2(second->waitForFinished(10000), "the second desktop runs on");
        QCOMPARE(second->exitCode(), 1);
        QVERIFY(second->readAllStandardError().contains("already runs on this display"));
        QTest::qWait(1000); // its guardian's time to give back, were it to
        QVERIFY(hostHidden());
        QCOMPARE(x_.mappedCount(pid()), shown);
        QVERIFY(QFile::exists(giveBackEntry()));
    }

    void returnToWindowsGivesTheDockBackAndEnds()
    {
        testsupport::returnToWindows({kSw, kSh});
        QTRY_VERIFY(hostShown());
        QVERIFY(desktop_->waitForFinished(10000));
        QCOMPARE(desktop_->exitCode(), 0);
        QTRY_VERIFY(!QFile::exists(giveBackEntry())); // removed just after the windows are back
    }

    // The programs it started keep running, and must not keep the guardian waiting.
    void aKilledDesktopGivesBackWhileItsProgramsRun()
    {
        testsupport::ChildProcess second = testsupport::startDesktop(xvfb_, x_, folder_.path());
        QVERIFY(second);
        QTRY_VERIFY(hostHidden());
        longProgram_ = startLongProgramFromTheLauncher(second->processId());
        QVERIFY(longProgram_ > 0);
        ::kill(static_cast<pid_t>(second->processId()), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(hostShown(), 3000);
        QCOMPARE(::kill(longProgram_, 0), 0);         // still running
        QTRY_VERIFY(!QFile::exists(giveBackEntry())); // removed just after the windows are back
    }

    // Killed together with its guardian: the autostart entry left behind gives the
    // host desktop back, run at the next log-in or by hand.
    void aDesktopKilledWithItsGuardianIsGivenBackByItsEntry()
    {
        testsupport::ChildProcess third = testsupport::startDesktop(xvfb_, x_, folder_.path());
        QVERIFY(third);
        QTRY_VERIFY(hostHidden());
        const QList<pid_t> guardian = testsupport::childrenOf(third->processId());
        QCOMPARE(guardian.size(), 1);
        ::kill(guardian.front(), SIGKILL); // first, so that it never sees the desktop end
        ::kill(static_cast<pid_t>(third->processId()), SIGKILL);
        QVERIFY(third->waitForFinished(10000));
        QTest::qWait(1000);
        QVERIFY(hostHidden());

        const QStringList command = desktopEntryCommand(giveBackEntry());
        QCOMPARE(command.size(), 2);
        QProcessEnvironment config;
        config.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
        for (int run = 0; run < 2; ++run) { // the second finds nothing to do
            testsupport::ChildProcess giveBack = xvfb_.start(command[0], command.mid(1), QDir::tempPath(), config);
            QVERIFY(giveBack->waitForFinished(10000));
            QCOMPARE(giveBack->exitCode(), 0);
            QVERIFY(hostShown());
            QVERIFY(!QFile::exists(giveBackEntry()));
            QVERIFY(QDir(folder_.filePath("config/brambleden/hidden-windows")).isEmpty());
        }
    }

    // As the log-in session there is no host desktop beneath to take over: the dock
    // stays, no guardian starts, nothing is written down to give back, and "Return
    // to Windows" ends the desktop, and so the session.
    void asTheLogInSessionTheHostIsLeftAloneAndReturnEnds()
    {
        QProcessEnvironment session;
        session.insert("BRAMBLEDEN_SESSION", "1");
        testsupport::ChildProcess fourth = testsupport::startDesktop(xvfb_, x_, folder_.path(), session);
        QVERIFY(fourth);
        QTest::qWait(1000); // the takeover is done by the time the start windows show
        QVERIFY(hostShown());
        QVERIFY(testsupport::childrenOf(fourth->processId()).isEmpty());
        QVERIFY(!QFile::exists(giveBackEntry()));
        testsupport::returnToWindows({kSw, kSh});
        QVERIFY(fourth->waitForFinished(10000));
        QCOMPARE(fourth->exitCode(), 0);
        QVERIFY(hostShown());
    }

    void cleanupTestCase()
    {
        if (longProgram_ > 0)
            ::kill(longProgram_, SIGKILL);
        desktop_.reset();
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(DesktopOnXTest, kSw, kSh)

#include "test_desktop_on_x.moc"

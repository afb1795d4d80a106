// The installed programs under openbox, on a private X server, from a table of
// desktop entries in the test's own XDG data folder: the Applications menu starts
// them from the keyboard, one installed while the desktop runs is there the next
// time the menu opens, and the launcher starts a command by its name on PATH. The
// programs only leave marker files.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/TestHelpers.h"
#include "support/WindowManager.h"
#include "support/XInput.h"
#include "support/XvfbTestMain.h"
#include "support/XWindows.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kWaitMs = 10000;

void press(const QStringList& keys)
{
    testsupport::xdotool(QStringList{"key", "--delay", "120"} + keys);
}
} // namespace

class InstalledProgramsOnXTest : public QObject {
    Q_OBJECT
public:
    explicit InstalledProgramsOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    XWindows x_;
    testsupport::ChildProcess openbox_;
    testsupport::ChildProcess desktop_;

    QString path(const QString& relative) const { return folder_.filePath(relative); }
    QString marker(const QString& name) const { return path("markers/" + name); }
    // An application entry whose program leaves the marker `name`.
    void install(const QString& file, const char* name, const char* categories, const QString& markerName)
    {
        testsupport::writeFile(path("xdg-data/applications/" + file),
                               "[Desktop Entry]\nType=Application\nName=" + QByteArray(name) +
                                   "\nCategories=" + categories + "\nExec=touch " + marker(markerName).toUtf8() + "\n");
    }
    // A framed window, as the window manager took it on.
    bool shown(const QString& title)
    {
        const xcb_window_t window = x_.client(title);
        return window && x_.isMapped(window);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QVERIFY(QDir().mkpath(path("markers")) && QDir().mkpath(path("bin")) && QDir().mkpath(path("openbox")) &&
                QDir().mkpath(path("xdg-data/applications")));
        install("fixture-tool.desktop", "Fixture Tool", "Utility;", "tool");
        testsupport::writeFile(path("xdg-data/applications/fixture-hidden.desktop"),
                               "[Desktop Entry]\nType=Application\nName=Aaa Hidden\nNoDisplay=true\n"
                               "Categories=Utility;\nExec=touch " +
                                   marker("hidden").toUtf8() + "\n");
        const QString command = path("bin/fixture-command");
        testsupport::writeFile(command, "#!/bin/sh\ntouch '" + marker("command").toUtf8() + "'\n");
        QVERIFY(QFile::setPermissions(command, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        openbox_ = testsupport::startOpenbox(xvfb_, x_, path("openbox"));
        QVERIFY(openbox_);
        QProcessEnvironment env;
        env.insert("XDG_DATA_DIRS", path("xdg-data"));
        env.insert("XDG_DATA_HOME", path("xdg-home"));
        env.insert("PATH", path("bin") + ":" + qEnvironmentVariable("PATH"));
        desktop_ = testsupport::launchDesktop(xvfb_, folder_.path(), env);
        QVERIFY(desktop_);
        // Under a window manager the icons, which no manager takes on, come last.
        QTRY_COMPARE_WITH_TIMEOUT(x_.mappedUnmanagedCount(desktop_->processId()), 3, 15000);
    }

    // Alt+F1, Up round to Programs, Right into it (its first category), Right into
    // the category (its first program), Enter.
    void theApplicationsMenuStartsAnInstalledProgram()
    {
        press({"alt+F1", "Up", "Right", "Right", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker("tool")), kWaitMs);
        QVERIFY(!QFile::exists(marker("hidden")));
    }

    // Sound & Video comes before Accessories: its program is now the first one.
    void aProgramInstalledWhileRunningIsListedWithoutARestart()
    {
        install("fixture-player.desktop", "Fixture Player", "AudioVideo;Player;", "player");
        QTest::qWait(1500); // the desktop hears of it
        press({"alt+F1", "Up", "Right", "Right", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker("player")), kWaitMs);
    }

    // Alt+F2, the command's name, Enter; then Escape closes the launcher.
    void theLauncherStartsACommandByName()
    {
        press({"alt+F2"});
        QTRY_VERIFY_WITH_TIMEOUT(shown("Windows"), kWaitMs);
        QTest::qWait(500);
        testsupport::xdotool({"type", "--delay", "40", "fixture-command"});
        press({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker("command")), kWaitMs);
        QVERIFY(shown("Windows"));
        press({"Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!shown("Windows"), kWaitMs);
    }

    void cleanupTestCase()
    {
        desktop_.reset();
        openbox_.reset();
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(InstalledProgramsOnXTest, kSw, kSh)
#include "test_installed_programs_on_x.moc"

// Error boxes of the real desktop on a private X server: the first failure of the
// start-up in the middle of the screen, above the panels, at every start; and a
// Preferences preview that cannot be loaded reported once, over the window, as the
// window comes on screen. A box raised while the desktop ends does not hold the
// end. Then under a window manager (openbox): a box minimized comes straight back,
// its window stays, and the desktop takes the pointer again once it is closed.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/PrivateXvfb.h"
#include "support/WindowManager.h"
#include "support/XInput.h"
#include "support/XvfbTestMain.h"
#include "support/XWindows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kStarts = 10;
constexpr int kBoxLimitMs = 20000; // a start on a loaded machine
const QString kProgramTitle = QStringLiteral("Brambleden");

void pointer(const QStringList& actions)
{
    QProcess::execute(QStringLiteral("xdotool"), actions);
}

bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 4;
}

// Where the error box stands among the desktop's windows, bottom one first. The box
// is a window of the program's title made after the windows in `before`; the
// panels are the program's other windows of that title as wide as the screen.
struct BoxInStack {
    XWindows::Window box;
    std::size_t index;
    std::vector<std::size_t> panels;
};

std::optional<BoxInStack> errorBox(XWindows& x, qint64 pid, const QSet<xcb_window_t>& before = {})
{
    std::optional<BoxInStack> found;
    std::vector<std::size_t> panels;
    const std::vector<XWindows::Window> stack = x.windowsOf(pid);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (!stack[i].mapped || stack[i].title != kProgramTitle)
            continue;
        if (stack[i].geometry.width() == kSw)
            panels.push_back(i);
        else if (!before.contains(stack[i].id))
            found = BoxInStack{stack[i], i, {}};
    }
    if (found)
        found->panels = panels;
    return found;
}

void writeWallpaperList(const QString& folder, const QByteArray& lines)
{
    QFile list(QDir(folder).filePath(QStringLiteral("System/settings/wallpaper.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(lines);
}

constexpr char kWallpapers[] = "dawn.jpg\r\nbramble.jpg\r\nmeadow.jpg\r\ngarden.jpg\r\n";
constexpr char kDesktopFourMissing[] = "dawn.jpg\r\nbramble.jpg\r\nmeadow.jpg\r\nmissing.jpg\r\n";
constexpr QPoint kSystemTitle{180, 11};
constexpr QPoint kPreferencesEntry{220, 23 + 24};
constexpr QPoint kPlacesTitle{130, 11};
constexpr QPoint kPlacesMenu{105, 23};
constexpr int kEndLimitMs = 10000;
} // namespace

class ErrorBoxesOnXTest : public QObject {
    Q_OBJECT
public:
    explicit ErrorBoxesOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    XWindows x_;
    testsupport::ChildProcess windowManager_; // for the last tests

    // Opens Preferences from the System menu; `before`: the desktop's windows before it.
    void openPreferences(qint64 pid, QSet<xcb_window_t>& before)
    {
        testsupport::pointTo(kSystemTitle);
        QTRY_COMPARE(x_.mappedCount(pid), testsupport::kDesktopStartWindows + 1); // its menu
        for (const XWindows::Window& w : x_.windowsOf(pid))
            before.insert(w.id);
        testsupport::clickAt(kPreferencesEntry);
        QTRY_VERIFY(x_.find(pid, QStringLiteral("Preferences")).value_or(XWindows::Window{}).mapped);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
    }

    // With the wallpaper list missing: the box comes once the five start windows
    // are on screen, in the middle of the screen and above both panels.
    void theStartUpFailureShowsAtEveryStart()
    {
        QVERIFY(QFile::remove(folder_.filePath("System/settings/wallpaper.txt")));
        for (int start = 1; start <= kStarts; ++start) {
            const QByteArray which = QByteArray("start ") + QByteArray::number(start);
            testsupport::ChildProcess desktop = testsupport::launchDesktop(xvfb_, folder_.path());
            QVERIFY2(desktop, which);
            const qint64 pid = desktop->processId();
            QVERIFY2(QTest::qWaitFor([&] { return errorBox(x_, pid).has_value(); }, kBoxLimitMs), which);
            const BoxInStack seen = *errorBox(x_, pid);
            QVERIFY2(x_.mappedCount(pid) == testsupport::kDesktopStartWindows + 1, which);
            QVERIFY2(near(seen.box.geometry.center(), QRect(0, 0, kSw, kSh).center()), which);
            QVERIFY2(seen.panels.size() == 2 && seen.index > std::max(seen.panels[0], seen.panels[1]), which);
        }
    }

    // Desktop 4 names a picture that is not there: opening Preferences from the
    // System menu shows its box at once, without a click into the window, and
    // closing the box brings no second one.
    void aPreferencesPreviewErrorShowsOnceAsTheWindowOpens()
    {
        writeWallpaperList(folder_.path(), kDesktopFourMissing);
        testsupport::ChildProcess desktop = testsupport::startDesktop(xvfb_, x_, folder_.path());
        QVERIFY(desktop);
        const qint64 pid = desktop->processId();

        QSet<xcb_window_t> before;
        openPreferences(pid, before);
        QVERIFY(QTest::qWaitFor([&] { return errorBox(x_, pid, before).has_value(); }, kBoxLimitMs));
        const std::optional<XWindows::Window> preferences = x_.find(pid, QStringLiteral("Preferences"));
        QVERIFY(preferences && preferences->mapped);
        QVERIFY(near(errorBox(x_, pid, before)->box.geometry.center(), preferences->geometry.center()));

        pointer({"key", "Return"}); // the box's OK
        QTRY_VERIFY(!errorBox(x_, pid, before));
        QTest::qWait(1500); // time for a second box, if one were coming
        QVERIFY(!errorBox(x_, pid, before));
        QVERIFY(x_.find(pid, QStringLiteral("Preferences"))->mapped);
    }

    // Preferences writes the wallpaper list as it goes, which fails: "Return to
    // Windows" ends the desktop all the same, and the error goes to standard error.
    void aBoxRaisedAsTheDesktopEndsDoesNotHoldTheEnd()
    {
        writeWallpaperList(folder_.path(), kWallpapers);
        testsupport::ChildProcess desktop = testsupport::startDesktop(xvfb_, x_, folder_.path());
        QVERIFY(desktop);
        QSet<xcb_window_t> before;
        openPreferences(desktop->processId(), before);
        QVERIFY(!QTest::currentTestFailed());
        const QString list = folder_.filePath("System/settings/wallpaper.txt");
        QVERIFY(QFile::remove(list) && QDir().mkdir(list)); // no file can be written there
        testsupport::returnToWindows({kSw, kSh});
        const bool ended = desktop->waitForFinished(kEndLimitMs);
        QVERIFY(QDir().rmdir(list));
        QVERIFY2(ended, "the desktop did not end");
        QCOMPARE(desktop->exitCode(), 0);
        QVERIFY(desktop->readAllStandardError().contains("Unable to create file"));
    }

    // The box of the start-up and a box over its window, each minimized by the
    // window manager: it comes straight back, nothing else is hidden, and once it
    // is closed the desktop's menus open under the pointer again.
    void underAWindowManagerAMinimizedBoxComesBack_data()
    {
        QTest::addColumn<bool>("overPreferences");
        QTest::newRow("the start-up box") << false;
        QTest::newRow("a box over Preferences") << true;
    }

    void underAWindowManagerAMinimizedBoxComesBack()
    {
        QFETCH(bool, overPreferences);
        if (!windowManager_) {
            QVERIFY(QDir(folder_.path()).mkpath("openbox"));
            windowManager_ = testsupport::startOpenbox(xvfb_, x_, folder_.filePath("openbox"));
        }
        QVERIFY(windowManager_);
        if (overPreferences)
            writeWallpaperList(folder_.path(), kDesktopFourMissing);
        else
            QFile::remove(folder_.filePath("System/settings/wallpaper.txt"));
        testsupport::pointTo({kSw / 2, kSh / 2}); // off the menu titles, which open under it
        testsupport::ChildProcess desktop = testsupport::launchDesktop(xvfb_, folder_.path());
        QVERIFY(desktop);
        const qint64 pid = desktop->processId();
        QSet<xcb_window_t> before;
        if (overPreferences) {
            QTRY_COMPARE_WITH_TIMEOUT(x_.mappedCount(pid), testsupport::kDesktopStartWindows, kBoxLimitMs);
            openPreferences(pid, before);
            QVERIFY(!QTest::currentTestFailed());
        }
        QVERIFY(QTest::qWaitFor([&] { return errorBox(x_, pid, before).has_value(); }, kBoxLimitMs));
        const int shown = x_.mappedCount(pid);

        pointer({"windowminimize", QString::number(errorBox(x_, pid, before)->box.id)});
        QTest::qWait(1000);
        QVERIFY2(errorBox(x_, pid, before), "the box stayed minimized");
        QCOMPARE(x_.mappedCount(pid), shown);
        if (overPreferences)
            QVERIFY(x_.find(pid, QStringLiteral("Preferences"))->mapped);

        pointer({"key", "Return"}); // the box's OK
        QTRY_VERIFY(!errorBox(x_, pid, before));
        testsupport::pointTo(kPlacesTitle);
        QTRY_VERIFY(std::ranges::any_of(x_.windowsOf(pid), [](const XWindows::Window& w) {
            return w.mapped && w.geometry.topLeft() == kPlacesMenu;
        }));
    }

    void cleanupTestCase() { writeWallpaperList(folder_.path(), kWallpapers); }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(ErrorBoxesOnXTest, kSw, kSh)

#include "test_error_boxes_on_x.moc"

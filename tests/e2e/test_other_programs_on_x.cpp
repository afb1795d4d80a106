// The desktop under openbox beside other programs (xterms), on a private X server:
// its menus stand above an enlarged framed window, the taskbar lists the xterms'
// windows and switches between them, and the panels keep their edges free of a
// maximized one.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/TestHelpers.h"
#include "support/WindowManager.h"
#include "support/XInput.h"
#include "support/XvfbTestMain.h"
#include "support/XWindows.h"

#include <QDir>
#include <QtTest>

namespace {
using testsupport::clickAt;
using testsupport::pointTo;

constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kPanelHeight = 23;
// What the panels leave to other windows.
constexpr QRect kWorkArea{0, kPanelHeight, kSw, kSh - 2 * kPanelHeight};
constexpr int kFirstSlotLeft = 40;
constexpr int kSlotSpacing = 75;
constexpr int kTaskbarY = kSh - 12;

constexpr QPoint kPlacesTitle{130, 11};
constexpr QPoint kHomeEntry{220, kPanelHeight + 24};       // the first entry of Places
constexpr QPoint kAccessoriesEntry{77, kPanelHeight + 24}; // of Applications
constexpr QPoint kCalculatorEntry{220, kPanelHeight + 72}; // the second of Accessories
constexpr QRect kApplicationsMenu{0, kPanelHeight, 154, 288};
constexpr QRect kAccessoriesMenu{154, kPanelHeight, 154, 144};
constexpr QRect kEnlarged{0, kPanelHeight, kSw, kSh - 50};

QPoint slot(int i)
{
    return {kFirstSlotLeft + kSlotSpacing * i + kSlotSpacing / 2, kTaskbarY};
}
} // namespace

class OtherProgramsOnXTest : public QObject {
    Q_OBJECT
public:
    explicit OtherProgramsOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    XWindows x_;
    testsupport::ChildProcess openbox_;
    testsupport::ChildProcess desktop_;
    std::vector<testsupport::ChildProcess> programs_;

    // The desktop, once both panels reserve their edges and the icons are shown.
    bool startDesktop(bool logInSession)
    {
        QProcessEnvironment session;
        if (logInSession)
            session.insert("BRAMBLEDEN_SESSION", "1");
        desktop_ = testsupport::launchDesktop(xvfb_, folder_.path(), session);
        return desktop_ &&
               QTest::qWaitFor(
                   [&] { return workArea() == kWorkArea && x_.mappedUnmanagedCount(desktop_->processId()) == 3; },
                   15000);
    }
    QRect workArea()
    {
        const std::vector<uint32_t> area = x_.property32(x_.root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL);
        return area.size() < 4 ? QRect() : QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    }
    // An xterm titled `title` running `command`; its window once it is managed.
    xcb_window_t startXterm(const QString& title, const QString& command)
    {
        programs_.push_back(xvfb_.start("xterm", {"-T", title, "-e", "sh", "-c", command}, folder_.path()));
        xcb_window_t window = 0;
        return QTest::qWaitFor([&] { return (window = x_.client(title)) != 0; }, 10000) ? window : 0;
    }
    xcb_window_t active()
    {
        const std::vector<uint32_t> window = x_.property32(x_.root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
        return window.empty() ? 0 : window.front();
    }
    bool minimized(xcb_window_t window)
    {
        const std::vector<uint32_t> state = x_.property32(window, "_NET_WM_STATE", XCB_ATOM_ATOM);
        return std::ranges::find(state, x_.atom("_NET_WM_STATE_HIDDEN")) != state.end();
    }
    // The top-level window that holds the desktop's window of this place: one no
    // manager took on, or a manager's frame.
    xcb_window_t topLevelAt(QRect geometry)
    {
        for (const XWindows::Window& w : x_.windowsOf(desktop_->processId()))
            if (w.mapped && w.geometry == geometry)
                return w.id;
        for (const uint32_t w : x_.property32(x_.root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW))
            if (x_.isMapped(w) && x_.framedGeometry(w) == geometry)
                return x_.topLevelOf(w);
        return 0;
    }
    // Places, Home: the Home window, at the cascade's first place.
    xcb_window_t openHome()
    {
        pointTo(kPlacesTitle);
        QTest::qWait(300);
        clickAt(kHomeEntry);
        xcb_window_t home = 0;
        return QTest::qWaitFor([&] { return (home = x_.client("Home")) != 0 && x_.isMapped(home); }, 5000) ? home : 0;
    }
    QByteArray slotPixels(int i)
    {
        return x_.screenPixels(
            QRect(kFirstSlotLeft + kSlotSpacing * i + 2, kSh - kPanelHeight + 2, kSlotSpacing - 4, kPanelHeight - 4));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QVERIFY(QDir(folder_.path()).mkpath("openbox"));
        openbox_ = testsupport::startOpenbox(xvfb_, x_, folder_.filePath("openbox"));
        QVERIFY(openbox_);
    }

    // Over a host's desktop the framed windows are kept above every other window,
    // an xterm's too; the menus stand above them all the same, and take the click.
    void menusStandAboveAnEnlargedFramedWindow()
    {
        QVERIFY(startDesktop(false));
        const xcb_window_t xterm = startXterm("Beneath", "exec sleep 600");
        QVERIFY(xterm);
        const xcb_window_t home = openHome();
        QVERIFY(home);
        const QRect placed = x_.framedGeometry(home);
        QCOMPARE(placed, QRect(300, 100, 396, 300));
        clickAt({placed.x() + 396 - 80 + 19, placed.y() + 13}); // enlarge
        QTRY_COMPARE(x_.framedGeometry(home), kEnlarged);       // the panels' struts leave its size alone

        x_.askWindowManager(xterm, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
        QTRY_COMPARE(active(), xterm);
        pointTo(x_.framedGeometry(xterm).center());
        QTRY_COMPARE(x_.topLevelUnderPointer(), x_.topLevelOf(home));

        pointTo(testsupport::kApplicationsTitle);
        QTRY_VERIFY(topLevelAt(kApplicationsMenu));
        pointTo(kAccessoriesEntry);
        QTRY_COMPARE(x_.topLevelUnderPointer(), topLevelAt(kApplicationsMenu));
        QTRY_VERIFY(topLevelAt(kAccessoriesMenu));
        pointTo({kAccessoriesEntry.x() + 100, kAccessoriesEntry.y()});
        pointTo(kCalculatorEntry);
        QTRY_COMPARE(x_.topLevelUnderPointer(), topLevelAt(kAccessoriesMenu));
        clickAt(kCalculatorEntry);
        QTRY_VERIFY(x_.client("Calculator") && x_.isMapped(x_.client("Calculator")));
        QCOMPARE(x_.framedGeometry(home), kEnlarged); // the click went to the menu, not the window
    }

    // In the log-in session: a button for each xterm after the desktop's own, in
    // the order they came; a click activates, a click on the active one minimizes,
    // the next brings it back; a new title redraws its button, and a closed
    // window's button goes. The xterms come above the framed windows.
    void theTaskbarSwitchesBetweenOtherProgramsWindows()
    {
        desktop_.reset();
        programs_.clear();
        QVERIFY(startDesktop(true));
        const xcb_window_t first =
            startXterm("First term",
                       "while [ ! -e rename ]; do sleep 0.1; done; printf '\\033]2;Renamed term\\007'; exec sleep 600");
        const xcb_window_t second = startXterm("Second term", "exec sleep 600");
        QVERIFY(first && second);
        QTRY_COMPARE(active(), second);
        constexpr int kFarSlot = 10; // no button comes there
        QTRY_VERIFY(slotPixels(0) != slotPixels(kFarSlot) && slotPixels(1) != slotPixels(kFarSlot));
        QCOMPARE(slotPixels(2), slotPixels(kFarSlot));

        // Its own icon, of the sizes it has the one nearest the glyph's 16 pixels.
        std::vector<uint32_t> icons;
        for (const auto& [side, colour] : {std::pair{32u, 0xff0000ffu}, {16u, 0xffff0000u}, {8u, 0xff00ff00u}}) {
            icons.insert(icons.end(), {side, side});
            icons.insert(icons.end(), std::size_t{side} * side, colour);
        }
        x_.setProperty32(second, "_NET_WM_ICON", XCB_ATOM_CARDINAL, icons);
        const QPoint glyph(kFirstSlotLeft + kSlotSpacing + 2 + 8, kSh - kPanelHeight + 4 + 8);
        QTRY_COMPARE(x_.screenPixels(QRect(glyph, QSize(1, 1))), QByteArray("\x00\x00\xff\xff", 4)); // red, as BGRA

        clickAt(slot(0));
        QTRY_COMPARE(active(), first);
        clickAt(slot(0));
        QTRY_VERIFY(minimized(first));
        clickAt(slot(0));
        QTRY_VERIFY(!minimized(first));
        QTRY_COMPARE(active(), first);
        clickAt(slot(1));
        QTRY_COMPARE(active(), second);

        const QByteArray titled = slotPixels(0);
        testsupport::writeFile(folder_.filePath("rename"), "");
        QTRY_COMPARE(x_.client("Renamed term"), first);
        QTRY_VERIFY(slotPixels(0) != titled);

        // An ordinary window: the xterm raised over the framed window stands above it.
        const xcb_window_t home = openHome();
        QVERIFY(home);
        const QRect placed = x_.framedGeometry(home);
        testsupport::xdotool(
            {"windowmove", QString::number(first), QString::number(placed.x() + 50), QString::number(placed.y() + 50)});
        QTRY_VERIFY(x_.framedGeometry(first).contains(placed.center()));
        clickAt(slot(0));
        QTRY_COMPARE(active(), first);
        pointTo(placed.center());
        QTRY_COMPARE(x_.topLevelUnderPointer(), x_.topLevelOf(first));

        programs_.back()->kill(); // the second xterm
        QTRY_VERIFY(!x_.client("Second term"));
        QTRY_COMPARE(slotPixels(1), slotPixels(kFarSlot));
    }

    // The panels reserve their strips: the work area leaves them out, and a
    // maximized xterm fills it, leaving the panels in sight.
    void aMaximizedProgramLeavesThePanelsFree()
    {
        QCOMPARE(workArea(), kWorkArea);
        const xcb_window_t xterm = x_.client("Renamed term");
        QVERIFY(xterm);
        const uint32_t add = 1;
        x_.askWindowManager(xterm, "_NET_WM_STATE",
                            {add, x_.atom("_NET_WM_STATE_MAXIMIZED_VERT"), x_.atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
        QTRY_COMPARE(x_.framedGeometry(xterm), kWorkArea);
    }

    void cleanupTestCase()
    {
        programs_.clear();
        desktop_.reset();
        openbox_.reset();
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(OtherProgramsOnXTest, kSw, kSh)

#include "test_other_programs_on_x.moc"

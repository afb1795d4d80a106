// The desktop under openbox on two monitors (RandR 1.5, as xrandr --setmonitor makes
// them), the primary one on the right: the panels stand on it and reserve their
// strips there, the menus drop down on it and open their windows on it; when the
// primary monitor changes while the desktop runs, the panels and their strips move.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/WindowManager.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/XvfbTestMain.h"

#include <QDir>
#include <QtTest>

namespace {
constexpr int kRootWidth = 2304;
constexpr int kRootHeight = 1024;
constexpr int kPanelHeight = 23;
constexpr QRect kLeft{0, 0, 1280, 1024};
constexpr QRect kRight{1280, 0, 1024, 768};

constexpr QPoint kCascadeStart{300, 100};

using Struts = std::vector<uint32_t>;
// _NET_WM_STRUT_PARTIAL of a panel across `monitor`'s top or bottom edge, counted
// from the root window's edges.
Struts topStrut(QRect monitor)
{
    return {
        0, 0, uint32_t(monitor.y() + kPanelHeight), 0, 0, 0, 0, 0, uint32_t(monitor.left()), uint32_t(monitor.right()),
        0, 0};
}
Struts bottomStrut(QRect monitor)
{
    return {0,
            0,
            0,
            uint32_t(kRootHeight - monitor.bottom() - 1 + kPanelHeight),
            0,
            0,
            0,
            0,
            0,
            0,
            uint32_t(monitor.left()),
            uint32_t(monitor.right())};
}
QString monitorGeometry(QRect m)
{
    return QString("%1/%2x%3/%4+%5+%6")
        .arg(m.width())
        .arg(m.width() / 4)
        .arg(m.height())
        .arg(m.height() / 4)
        .arg(m.x())
        .arg(m.y());
}
} // namespace

class MonitorsOnXTest : public QObject {
    Q_OBJECT
public:
    explicit MonitorsOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    XWindows x_;
    testsupport::ChildProcess openbox_;
    testsupport::ChildProcess desktop_;

    bool xrandr(const QStringList& arguments)
    {
        testsupport::ChildProcess run = xvfb_.start("xrandr", arguments, folder_.path());
        return run->waitForFinished(10000) && run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0;
    }
    // The left monitor holds the server's output; one of the two is the primary.
    bool setMonitors(bool primaryLeft)
    {
        xrandr({"--delmonitor", "right"});
        xrandr({"--delmonitor", "left"});
        return xrandr({"--setmonitor", primaryLeft ? "*left" : "left", monitorGeometry(kLeft), "screen"}) &&
               xrandr({"--setmonitor", primaryLeft ? "right" : "*right", monitorGeometry(kRight), "none"});
    }

    struct Dock {
        QRect geometry;
        Struts struts;
    };
    // The desktop's panels as the window manager holds them, top one first.
    std::vector<Dock> docks()
    {
        std::vector<Dock> found;
        for (const uint32_t w : x_.property32(x_.root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
            const std::vector<uint32_t> type = x_.property32(w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
            if (type.size() == 1 && type.front() == x_.atom("_NET_WM_WINDOW_TYPE_DOCK"))
                found.push_back({x_.framedGeometry(w), x_.property32(w, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL)});
        }
        std::ranges::sort(found, {}, [](const Dock& d) { return d.geometry.y(); });
        return found;
    }
    // Both panels across `monitor`, each reserving its strip there.
    bool panelsOn(QRect monitor)
    {
        const std::vector<Dock> d = docks();
        return d.size() == 2 && d[0].geometry == QRect(monitor.x(), monitor.y(), monitor.width(), kPanelHeight) &&
               d[1].geometry ==
                   QRect(monitor.x(), monitor.bottom() + 1 - kPanelHeight, monitor.width(), kPanelHeight) &&
               d[0].struts == topStrut(monitor) && d[1].struts == bottomStrut(monitor);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QVERIFY(QDir(folder_.path()).mkpath("openbox"));
        QVERIFY(setMonitors(false));
        openbox_ = testsupport::startOpenbox(xvfb_, x_, folder_.filePath("openbox"));
        QVERIFY(openbox_);
        desktop_ = testsupport::launchDesktop(xvfb_, folder_.path());
        QVERIFY(desktop_);
    }

    void cleanupTestCase()
    {
        desktop_.reset();
        xrandr({"--delmonitor", "right"});
        xrandr({"--delmonitor", "left"});
    }

    // The panels and the menus on the primary monitor, on the right.
    void panelsAndMenusStandOnThePrimaryMonitor()
    {
        QVERIFY2(QTest::qWaitFor([&] { return panelsOn(kRight); }, 15000),
                 qPrintable(docks().empty() ? "no panels" : "panels elsewhere"));
        const QPoint origin = kRight.topLeft();
        testsupport::openHomeFromPlaces(origin);
        xcb_window_t home = 0;
        QVERIFY(QTest::qWaitFor([&] { return (home = x_.client("Home")) != 0 && x_.isMapped(home); }, 5000));
        QCOMPARE(x_.framedGeometry(home), QRect(origin + kCascadeStart, QSize(396, 300)));
    }

    // The primary monitor changes while the desktop runs: the panels and the strips
    // they reserve go with it.
    void panelsFollowThePrimaryMonitor()
    {
        QVERIFY(setMonitors(true));
        QVERIFY(QTest::qWaitFor([&] { return panelsOn(kLeft); }, 10000));
        QVERIFY(setMonitors(false));
        QVERIFY(QTest::qWaitFor([&] { return panelsOn(kRight); }, 10000));
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(MonitorsOnXTest, kRootWidth, kRootHeight)

#include "test_monitors_on_x.moc"

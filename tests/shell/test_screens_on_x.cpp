// The whole desktop on a private X server whose monitors are changed while it runs
// (RandR 1.5 monitors, as xrandr --setmonitor makes them): the panels and icons
// follow the primary monitor, every control of the panels and every framed window
// opened from the menus lies inside its screen, and Enlarge covers the monitor the
// window is on. Run again with QT_SCALE_FACTOR=2 for a screen at twice the scale.
#include "support/DesktopFixture.h"
#include "support/XvfbTestMain.h"
#include "base/core/Screen.h"
#include "base/frame/FramedWindow.h"
#include "base/session/WindowCatalog.h"
#include "shell/icons/DesktopIcon.h"
#include "shell/menus/MenuTables.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TaskbarButton.h"
#include "shell/panels/TopPanel.h"

#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {
constexpr int kRootWidth = 2304;
constexpr int kRootHeight = 1024;
constexpr int kPanelHeight = 23;

struct Monitor {
    QString name;
    QRect place; // in the server's pixels
    bool primary;
};
using Layout = QList<Monitor>;

// A monitor as the desktop sees it: scaled, each from its corner in the server's pixels.
QRect logical(const QRect& native)
{
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    return {native.topLeft(), (native.size() / scale)};
}

// What the screen shows of a control: the part inside its panel, and of a taskbar
// button only as far as it is drawn.
QRect onScreen(const QWidget* control)
{
    QRect shown = control->rect();
    if (const auto* button = qobject_cast<const TaskbarButton*>(control))
        shown.setWidth(button->visibleWidth());
    const QWidget* panel = control->window();
    const QRect inPanel = QRect(control->mapTo(panel, shown.topLeft()), shown.size()) & panel->rect();
    return inPanel.translated(panel->pos());
}

Monitor primary(Monitor m)
{
    m.primary = true;
    return m;
}

bool onSomeScreen(const QRect& window)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(window))
            return true;
    return false;
}
} // namespace

Q_DECLARE_METATYPE(Layout)

class ScreensOnXTest : public QObject {
    Q_OBJECT
public:
    explicit ScreensOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    std::unique_ptr<DesktopFixture> desktop_;
    Layout monitors_;      // the monitors this test made, to change or take away again
    QString outputHolder_; // the one of them that holds the server's output

    bool xrandr(const QStringList& arguments)
    {
        testsupport::ChildProcess run = xvfb_.start("xrandr", arguments, QDir::tempPath());
        const bool ran =
            run->waitForFinished(10000) && run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0;
        if (!ran)
            qWarning() << "xrandr" << arguments << run->readAllStandardError();
        return ran;
    }

    // Turns the monitors into `layout`: those that differ go, the new ones come.
    bool setMonitors(const Layout& layout)
    {
        const auto same = [](const Monitor& a, const Monitor& b) {
            return a.name == b.name && a.place == b.place && a.primary == b.primary;
        };
        const auto within = [&](const Layout& list, const Monitor& m) {
            return std::any_of(list.begin(), list.end(), [&](const Monitor& n) { return same(m, n); });
        };
        for (const Monitor& m : std::exchange(monitors_, {})) {
            if (within(layout, m)) {
                monitors_ << m;
                continue;
            }
            if (!xrandr({"--delmonitor", m.name}))
                return false;
            if (m.name == outputHolder_)
                outputHolder_.clear();
        }
        for (const Monitor& m : layout) {
            if (within(monitors_, m))
                continue;
            const QString geometry = QString("%1/%2x%3/%4+%5+%6")
                                         .arg(m.place.width())
                                         .arg(m.place.width() / 4)
                                         .arg(m.place.height())
                                         .arg(m.place.height() / 4)
                                         .arg(m.place.x())
                                         .arg(m.place.y());
            const bool holdsOutput = outputHolder_.isEmpty();
            if (!xrandr({"--setmonitor", (m.primary ? "*" : "") + m.name, geometry, holdsOutput ? "screen" : "none"}))
                return false;
            if (holdsOutput)
                outputHolder_ = m.name;
            monitors_ << m;
        }
        if (layout.isEmpty())
            return true;
        const Monitor& primary = *std::find_if(layout.begin(), layout.end(),
                                               [&](const Monitor& m) { return m.primary || layout.size() == 1; });
        // Qt sees the monitors as screens, and the desktop has followed them.
        const auto settled = [&] {
            if (QGuiApplication::screens().size() != layout.size())
                return false;
            for (const Monitor& m : layout)
                if (!QGuiApplication::screenAt(logical(m.place).center()))
                    return false;
            if (QGuiApplication::primaryScreen()->geometry() != logical(primary.place))
                return false;
            return desktop_->topPanel().geometry().topLeft() == desktopScreen().topLeft() &&
                   desktop_->topPanel().width() == desktopScreen().width();
        };
        if (QTest::qWaitFor(settled, 20000))
            return true;
        for (const QScreen* screen : QGuiApplication::screens())
            qWarning() << "screen" << screen->name() << screen->geometry()
                       << (screen == QGuiApplication::primaryScreen() ? "primary" : "");
        qWarning() << "top panel" << desktop_->topPanel().geometry();
        return false;
    }

    void checkPanels()
    {
        const QRect primary = desktopScreen();
        TopPanel& top = desktop_->topPanel();
        BottomPanel& bottom = desktop_->bottomPanel();
        QCOMPARE(top.geometry(), QRect(primary.x(), primary.y(), primary.width(), kPanelHeight));
        QCOMPARE(bottom.geometry(),
                 QRect(primary.x(), primary.bottom() + 1 - kPanelHeight, primary.width(), kPanelHeight));
        for (QWidget* panel : {static_cast<QWidget*>(&top), static_cast<QWidget*>(&bottom)})
            for (const QWidget* control : panel->findChildren<QWidget*>())
                if (control->isVisibleTo(panel) && !control->rect().isEmpty())
                    QVERIFY2(primary.contains(onScreen(control)),
                             qPrintable(QString("%1 at %2,%3 %4x%5")
                                            .arg(control->metaObject()->className())
                                            .arg(onScreen(control).x())
                                            .arg(onScreen(control).y())
                                            .arg(onScreen(control).width())
                                            .arg(onScreen(control).height())));
        // The taskbar, full here, ends where the desktop buttons begin.
        const int desktopButtons = bottom.desktopButton(2)->x();
        for (int id = 0; id < kFramedWindowCount; ++id)
            if (const TaskbarButton* button = bottom.taskbarButton(WindowId(id)); button && button->isVisible())
                QVERIFY(button->x() + button->visibleWidth() <= desktopButtons);
        for (const DesktopIcon* icon : desktop_->desktop().icons())
            QVERIFY(primary.contains(icon->geometry()));
        QCOMPARE(desktop_->desktop().icons()[0]->pos(), primary.topLeft() + desktopIconTable()[0].place);
    }

    // Every framed window a menu opens lies wholly inside the free part of a screen.
    void checkWindowsFromMenus()
    {
        for (int m = 0; m < kMenuCount; ++m) {
            const MenuTable& table = menuTable(MenuId(m));
            for (std::size_t i = 0; i < table.entries.size(); ++i) {
                const auto* id = std::get_if<WindowId>(&table.entries[i].target);
                if (!id)
                    continue;
                desktop_->menu(table.id).choose(int(i));
                FramedWindow& window = desktop_->window(*id);
                QTRY_VERIFY(window.isVisible());
                const QRect at = window.geometry();
                QVERIFY2(onSomeScreen(at), window.objectName().toLatin1());
                QVERIFY2(freeAreaOf(screenHolding(at)).contains(at), window.objectName().toLatin1());
                window.hide();
            }
        }
    }

    // Enlarged on each screen, a window covers that screen between the panels there.
    void checkEnlarge()
    {
        FramedWindow& window = desktop_->window(WindowId::ComputerFolder);
        window.show();
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect free = freeAreaOf(screen);
            window.move(free.center() - QPoint(window.width() / 2, window.height() / 2));
            window.toggleEnlarged();
            QVERIFY(window.isEnlarged());
            QCOMPARE(window.geometry(), free.adjusted(0, 0, 0, -4));
            QCOMPARE(window.x() + window.pieces().closeButton->geometry().right(), screen->geometry().right());
            window.toggleEnlarged();
        }
        window.hide();
    }

private slots:
    void initTestCase()
    {
        desktop_ = std::make_unique<DesktopFixture>();
        desktop_->log->recordOpacity = false;
        // Every window on the taskbar: the fullest the taskbar gets.
        for (int id = 0; id < kFramedWindowCount; ++id)
            if (windowRow(WindowId(id)).taskbar.caption)
                desktop_->session().taskbar().add(WindowId(id));
    }

    void cleanupTestCase()
    {
        desktop_.reset();
        setMonitors({});
    }

    void layouts_data()
    {
        QTest::addColumn<Layout>("layout");
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            QTest::newRow("one screen") << Layout{{"A", {0, 0, 1280, 1024}, true}};
            QTest::newRow("primary right")
                << Layout{{"B", {0, 0, 1024, 768}, false}, {"C", {1024, 0, 1280, 1024}, true}};
            return;
        }
        // Each monitor is named after its place: a monitor that changes is a new one.
        const Monitor a{"A", {0, 0, 1280, 1024}, false};
        const Monitor b{"B", {1280, 0, 1024, 768}, false};
        QTest::newRow("primary left") << Layout{primary(a), b};
        QTest::newRow("primary right") << Layout{a, primary(b)};
        QTest::newRow("smaller primary lower down") << Layout{a, {"C", {1280, 200, 800, 600}, true}};
        QTest::newRow("primary removed") << Layout{a};
        QTest::newRow("800x600") << Layout{{"D", {0, 0, 800, 600}, true}};
        QTest::newRow("1024x768") << Layout{{"E", {0, 0, 1024, 768}, true}};
        QTest::newRow("two again") << Layout{{"F", {0, 0, 800, 600}, false}, {"G", {800, 0, 1024, 768}, true}};
    }

    void layouts()
    {
        QFETCH(Layout, layout);
        QVERIFY(setMonitors(layout));
        checkPanels();
        checkWindowsFromMenus();
        checkEnlarge();
    }

    // A window enlarged on a monitor that goes, and one left standing there, come
    // onto the monitor that stays.
    void windowsOfARemovedMonitorComeBack()
    {
        const Monitor stays{"H", {0, 0, 1024, 768}, true};
        QVERIFY(setMonitors({stays, {"I", {1024, 0, 1280, 1024}, false}}));
        FramedWindow& enlarged = desktop_->window(WindowId::ComputerFolder);
        FramedWindow& plain = desktop_->window(WindowId::Calculator);
        for (FramedWindow* window : {&enlarged, &plain}) {
            window->move(1024 + 50, 50); // on the monitor that goes
            window->show();
        }
        enlarged.toggleEnlarged();
        QCOMPARE(enlarged.width(), logical(QRect(1024, 0, 1280, 1024)).width());

        QVERIFY(setMonitors({stays}));
        QScreen* primary = QGuiApplication::primaryScreen();
        QTRY_COMPARE(enlarged.geometry(), freeAreaOf(primary).adjusted(0, 0, 0, -4));
        QTRY_VERIFY(freeAreaOf(primary).contains(plain.geometry()));
        enlarged.toggleEnlarged();
        enlarged.hide();
        plain.hide();
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(ScreensOnXTest, kRootWidth, kRootHeight)

#include "test_screens_on_x.moc"

// The panels from the keyboard alone, in the log-in session under openbox with the
// session's own configuration, on a private X server: every input is an xdotool key
// event and the pointer never moves. Ctrl+Alt+Tab reaches the bottom panel, whose
// buttons show the focus; the arrows and Enter switch the desktop there, and bring
// back a window Super+D minimized, with the keys in it.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/TestHelpers.h"
#include "support/WindowManager.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/XvfbTestMain.h"

#include <QDir>
#include <QImage>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kPanelHeight = 23;
constexpr int kWaitMs = 10000;
// Where the bottom panel's buttons stand on a screen this wide.
constexpr QRect kFirstSlot{40, kSh - kPanelHeight, 75, kPanelHeight};
constexpr QRect kDesktop3Button{1203, kSh - kPanelHeight, 26, kPanelHeight};
constexpr QPoint kWallpaperPoint{700, 620};

void press(const QStringList& keys)
{
    testsupport::xdotool(QStringList{"key", "--delay", "120"} + keys);
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}
} // namespace

class PanelKeysOnXTest : public QObject {
    Q_OBJECT
public:
    explicit PanelKeysOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    XWindows x_;
    testsupport::ChildProcess openbox_;
    testsupport::ChildProcess desktop_;

    // The window that has the keyboard focus.
    xcb_window_t focused()
    {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
            xcb_get_input_focus_reply(x_.connection(), xcb_get_input_focus(x_.connection()), nullptr), &std::free);
        return reply ? reply->focus : 0;
    }
    // The window the panel of this title is, no window manager's client.
    xcb_window_t panelAt(int top)
    {
        for (const XWindows::Window& w : x_.windowsOf(desktop_->processId()))
            if (w.mapped && w.dock && w.geometry.top() == top)
                return w.id;
        return 0;
    }
    QColor pictureOfDesktop(int desktop)
    {
        QFile list(folder_.filePath("System/settings/wallpaper.txt"));
        list.open(QIODevice::ReadOnly);
        const QString name = QString::fromUtf8(list.readAll()).split("\r\n").value(desktop - 1);
        return QImage(folder_.filePath("Users/User1/Home/Immagini/" + name))
            .scaled(kSw, kSh)
            .pixelColor(kWallpaperPoint);
    }
    bool wallpaperIs(int desktop)
    {
        return near(x_.wallpaperPixel(kWallpaperPoint).value_or(QColor()), pictureOfDesktop(desktop));
    }
    // Ctrl+Alt+Tab until the bottom panel has the keys.
    void toTheBottomPanel()
    {
        press({"ctrl+alt+Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(focused(), panelAt(0), kWaitMs);
        press({"ctrl+alt+Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(focused(), panelAt(kSh - kPanelHeight), kWaitMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        const QString wmConfig = folder_.filePath("wm");
        QVERIFY(QDir(wmConfig).mkpath("openbox"));
        QVERIFY(QFile::copy(QStringLiteral(BRAMBLEDEN_SESSION_OPENBOX_RC), wmConfig + "/openbox/rc.xml"));
        openbox_ = testsupport::startOpenbox(xvfb_, x_, wmConfig);
        QVERIFY(openbox_);
        QProcessEnvironment session;
        session.insert("BRAMBLEDEN_SESSION", "1");
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path(), session);
        QVERIFY(desktop_);
        QTRY_VERIFY_WITH_TIMEOUT(panelAt(0) && panelAt(kSh - kPanelHeight), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(wallpaperIs(2), kWaitMs);
    }

    // From Desktop 2: Ctrl+Alt+Tab twice, the arrows on past "Minimize all" and
    // Desktop 2's button to Desktop 3's, whose focus shows, and Enter.
    void theArrowsAndEnterSwitchTheDesktop()
    {
        const QByteArray plain = x_.screenPixels(kDesktop3Button);
        toTheBottomPanel();
        press({"Right", "Right"});
        QTRY_VERIFY_WITH_TIMEOUT(x_.screenPixels(kDesktop3Button) != plain, kWaitMs);
        QVERIFY(wallpaperIs(2));
        press({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(wallpaperIs(3), kWaitMs);
        press({"Escape"}); // no window had the keys: the focus mark goes, nothing else
        QTRY_COMPARE_WITH_TIMEOUT(x_.screenPixels(kDesktop3Button), plain, kWaitMs);
    }

    // Alt+F2's launcher minimized by Super+D; its taskbar button reached by the keys
    // shows the focus, and Enter brings the window back with the keys in it.
    void enterOnATaskbarButtonBringsItsWindowBack()
    {
        press({"alt+F2"});
        xcb_window_t launcher = 0;
        QTRY_VERIFY_WITH_TIMEOUT((launcher = x_.client("Windows")) != 0 && x_.isMapped(launcher), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(focused(), launcher, kWaitMs);
        const QByteArray emptySlot = x_.screenPixels(kFirstSlot);
        press({"super+d"});
        QTRY_VERIFY_WITH_TIMEOUT(!x_.isMapped(launcher), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(x_.screenPixels(kFirstSlot) != emptySlot, kWaitMs);
        const QByteArray button = x_.screenPixels(kFirstSlot);

        toTheBottomPanel();
        press({"Right"});
        QTRY_VERIFY_WITH_TIMEOUT(x_.screenPixels(kFirstSlot) != button, kWaitMs); // the focus mark
        press({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT((launcher = x_.client("Windows")) != 0 && x_.isMapped(launcher), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(focused(), launcher, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(x_.screenPixels(kFirstSlot), emptySlot, kWaitMs);

        // Round the panels and back to it.
        toTheBottomPanel();
        press({"ctrl+alt+Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(focused(), launcher, kWaitMs);
    }

    void cleanupTestCase()
    {
        desktop_.reset();
        openbox_.reset();
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(PanelKeysOnXTest, kSw, kSh)
#include "test_panel_keys_on_x.moc"

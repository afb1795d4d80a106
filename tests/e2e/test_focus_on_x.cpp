// The real desktop on a private X server, where the keys go after what a person
// does with the keyboard alone: the focus stays in Help's topic text once a topic
// is chosen, and on Tria's board after a new game chosen from its "File" drop-down
// (opened with Down); the Home window's icons take the arrows only while they have
// the focus. Each step goes on from where the one before left the desktop.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/TestHelpers.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/XvfbTestMain.h"

#include <QtTest>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kWaitMs = 10000;
// Long enough for a minimize's fade to have taken a window off the screen.
constexpr int kSettleMs = 1500;
// Tria's centre cell, inside its window.
constexpr QRect kTriaCentre{166, 150, 42, 42};

void press(const QStringList& keys)
{
    testsupport::xdotool(QStringList{"key", "--delay", "120"} + keys);
}
} // namespace

class FocusOnXTest : public QObject {
    Q_OBJECT
public:
    explicit FocusOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    testsupport::ChildProcess desktop_;
    XWindows x_;

    std::optional<XWindows::Window> shown(const QString& title)
    {
        const auto window = x_.find(desktop_->processId(), title);
        return window && window->mapped ? window : std::nullopt;
    }
    bool opens(const QString& title)
    {
        return QTest::qWaitFor([&] { return shown(title).has_value(); }, kWaitMs);
    }
    // Still on the screen a while later: no key went to its minimize button.
    bool staysShown(const QString& title)
    {
        QTest::qWait(kSettleMs);
        return shown(title).has_value();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        QVERIFY(folder_.isValid());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path());
        QVERIFY(desktop_);
    }

    // System > Help opens on its first topic; Enter chooses it, and the next Enter
    // lands in the topic's text, not on the minimize button.
    void aHelpTopicKeepsTheKeysInItsText()
    {
        press({"alt+F1", "Left", "Down", "Down", "Return"});
        QVERIFY(opens(QStringLiteral("Help")));
        press({"Return", "Return"});
        QVERIFY2(staysShown(QStringLiteral("Help")), "the second Enter minimized Help");
        press({"alt+F4"});
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("Help")), kWaitMs);
    }

    // Games > Tria: a move in the centre, then Shift+Tab to "File", Down opens the
    // drop-down on "Nuova partita", Down and Up go through its entries, Enter starts
    // the new game: the centre's "X" goes, and Enter after it presses a cell, not
    // the minimize button.
    void triasNewGameByTheDropDownKeepsTheKeysOnTheBoard()
    {
        press({"alt+F1", "Down", "Right", "Down", "Return"});
        QVERIFY(opens(QStringLiteral("Tria")));
        const QRect centre = kTriaCentre.translated(shown(QStringLiteral("Tria"))->geometry.topLeft());
        const QByteArray empty = x_.screenPixels(centre);
        press({"5"});
        QTRY_VERIFY_WITH_TIMEOUT(x_.screenPixels(centre) != empty, kWaitMs);
        const QByteArray cross = x_.screenPixels(centre);
        press({"shift+Tab", "Down", "Down", "Up", "Return"});
        QTRY_VERIFY2_WITH_TIMEOUT(x_.screenPixels(centre) != cross, "no new game was started", kWaitMs);
        press({"Return"});
        QVERIFY2(staysShown(QStringLiteral("Tria")), "Enter after the new game minimized Tria");
        press({"alt+F4"});
        QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("Tria")), kWaitMs);
    }

    // Places > Home opens on its first icon, "Download". Shift+Tab to "Help": the
    // arrows there leave the icons be, so Tab back and Enter opens Download, not the
    // icon two to the right.
    void homeIconsTakeTheArrowsOnlyWithTheFocus()
    {
        press({"alt+F1", "Left", "Left", "Return"});
        QVERIFY(opens(QStringLiteral("Home")));
        press({"shift+Tab", "Right", "Right", "Tab", "Return"});
        QVERIFY(opens(QStringLiteral("Download")));
        QVERIFY(!shown(QStringLiteral("Video")));
    }

    void cleanupTestCase() { desktop_.reset(); }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(FocusOnXTest, kSw, kSh)

#include "test_focus_on_x.moc"

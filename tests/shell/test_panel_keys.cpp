// The panels by the keyboard alone, on the recording host: Ctrl+Alt+Tab's round of
// the top panel, the bottom panel and the window that had the keys; the bottom
// panel's buttons as stops in the order they stand; Enter on a stop doing what a
// click does; Escape giving the keys back.
#include "support/DesktopFixture.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Picture.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/PanelFocus.h"
#include "shell/panels/TaskbarButton.h"
#include "shell/panels/TopPanel.h"

#include <QApplication>
#include <QtTest>

namespace {
using enum WindowId;

void pressCtrlAltTab(DesktopFixture& fixture)
{
    QVERIFY(fixture.log->press("Ctrl+Alt+Tab"));
}

// To the focused control, or to the active window where it has none (the top panel).
void keyOnFocus(int key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : QApplication::activeWindow(), static_cast<Qt::Key>(key));
}

// The window shown and active, the keys in it.
void activeShown(FramedWindow& window)
{
    window.show();
    QTRY_VERIFY(window.isActiveWindow());
}

// The two windows minimized in this order, then Ctrl+Alt+Tab twice, quickly: the
// bottom panel has the keys.
BottomPanel& minimizedThenToTheBottomPanel(DesktopFixture& fixture, WindowId first, WindowId second)
{
    fixture.log->recordOpacity = false;
    for (WindowId id : {first, second}) {
        fixture.window(id).show();
        QTest::mouseClick(fixture.window(id).pieces().minimizeButton, Qt::LeftButton);
    }
    fixture.log->press("Ctrl+Alt+Tab");
    fixture.log->press("Ctrl+Alt+Tab");
    return fixture.bottomPanel();
}
} // namespace

class PanelKeysTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlAltTabGoesRoundThePanelsAndBack()
    {
        DesktopFixture fixture;
        FramedWindow& memo = fixture.window(Memo);
        activeShown(memo);
        TopPanel& top = fixture.topPanel();
        BottomPanel& bottom = fixture.bottomPanel();

        pressCtrlAltTab(fixture);
        QTRY_VERIFY(top.isActiveWindow());
        QCOMPARE(top.title(MenuId::Applications)->palette().color(QPalette::WindowText), QColor(Qt::white));

        pressCtrlAltTab(fixture);
        QTRY_VERIFY(bottom.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), bottom.minimizeAllPicture());
        QCOMPARE(top.title(MenuId::Applications)->palette().color(QPalette::WindowText), QColor(Qt::black));

        pressCtrlAltTab(fixture);
        QTRY_VERIFY(memo.isActiveWindow());
        QCOMPARE(fixture.desktop().panelFocus().stopNow(), FocusStop::Away);

        // A menu Alt+F1 opened counts as the top panel; the window before it is
        // still the one the keys go back to.
        QVERIFY(fixture.log->press("Alt+F1"));
        QTRY_VERIFY(fixture.menu(MenuId::Applications).isActiveWindow());
        pressCtrlAltTab(fixture);
        QTRY_VERIFY(bottom.isActiveWindow());
        QVERIFY(!fixture.menu(MenuId::Applications).isVisible());
        keyOnFocus(Qt::Key_Escape);
        QTRY_VERIFY(memo.isActiveWindow());
        QVERIFY(fixture.errors.isEmpty());
    }

    void withNoWindowToGoBackToTheRoundIsThePanels()
    {
        DesktopFixture fixture;
        FramedWindow& memo = fixture.window(Memo);
        activeShown(memo);
        pressCtrlAltTab(fixture);
        QTRY_VERIFY(fixture.topPanel().isActiveWindow());
        memo.hide(); // closed meanwhile
        pressCtrlAltTab(fixture);
        QTRY_VERIFY(fixture.bottomPanel().isActiveWindow());
        pressCtrlAltTab(fixture);
        QTRY_VERIFY(fixture.topPanel().isActiveWindow());
    }

    // Another program had the keys: they go back to it through the host.
    void theKeysGoBackToAnotherProgramsWindow()
    {
        DesktopFixture fixture;
        platform::OtherWindow xterm;
        xterm.id = 77;
        xterm.title = "xterm";
        xterm.active = true;
        fixture.log->showOtherWindows({xterm});
        QTest::qWait(100); // the start windows' activations come through first
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!QApplication::activeWindow());
        pressCtrlAltTab(fixture);
        QTRY_VERIFY(fixture.topPanel().isActiveWindow());
        keyOnFocus(Qt::Key_Escape);
        QCOMPARE(fixture.log->matching("window activate"), std::vector<std::string>{"window activate 77"});
    }

    // Tab and the arrows follow the buttons as they stand: the taskbar's in the
    // order they were minimized (not the windows' own order), round to the first.
    void theBottomPanelsStopsGoLeftToRight()
    {
        DesktopFixture fixture;
        BottomPanel& bottom = minimizedThenToTheBottomPanel(fixture, Paint, Memo);
        QTRY_VERIFY(bottom.isActiveWindow());
        const std::vector<QWidget*> order{bottom.minimizeAllPicture(), bottom.taskbarButton(Paint),
                                          bottom.taskbarButton(Memo),  bottom.desktopButton(2),
                                          bottom.desktopButton(3),     bottom.desktopButton(1),
                                          bottom.desktopButton(4)};
        QCOMPARE(bottom.keyStops(), order);
        for (const int key : {Qt::Key_Right, Qt::Key_Tab})
            for (std::size_t i = 1; i <= order.size(); ++i) {
                keyOnFocus(key);
                QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
            }
        for (const int key : {Qt::Key_Left, Qt::Key_Backtab}) {
            keyOnFocus(key);
            QCOMPARE(QApplication::focusWidget(), order.back());
            keyOnFocus(key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Tab);
        }
    }

    // Enter or Space on a stop is a click on it.
    void enterOnAStopDoesWhatAClickDoes()
    {
        DesktopFixture fixture;
        BottomPanel& bottom = minimizedThenToTheBottomPanel(fixture, Calculator, Memo);
        QTRY_VERIFY(bottom.isActiveWindow());

        keyOnFocus(Qt::Key_Right);
        keyOnFocus(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), bottom.taskbarButton(Memo));
        keyOnFocus(Qt::Key_Return); // the minimized window back, with the keys
        QTRY_VERIFY(fixture.window(Memo).isActiveWindow());
        QCOMPARE(fixture.session().taskbar().windows(), std::vector<WindowId>{Calculator});

        pressCtrlAltTab(fixture);
        pressCtrlAltTab(fixture);
        QTRY_VERIFY(bottom.isActiveWindow());
        bottom.desktopButton(3)->setFocus();
        fixture.log->clear();
        keyOnFocus(Qt::Key_Space);
        QCOMPARE(bottom.shownDesktop(), 3);
        QCOMPARE(fixture.log->matching("wallpaper"),
                 std::vector<std::string>{"wallpaper session ./Users/User1/Home/Immagini/three.png"});

        bottom.minimizeAllPicture()->setFocus();
        keyOnFocus(Qt::Key_Enter);
        QCOMPARE(fixture.session().taskbar().windows(), (std::vector<WindowId>{Calculator, Memo}));
        QVERIFY(fixture.errors.isEmpty());
    }
};

QTEST_MAIN(PanelKeysTest)
#include "test_panel_keys.moc"

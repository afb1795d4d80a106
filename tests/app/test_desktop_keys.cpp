// The desktop's global keys on the recording host: grabbed as the desktop starts,
// in either kind of session, and each chord leaves the desktop exactly as the
// pointer's way to the same thing does.
#include "support/DesktopFixture.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/Picture.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TopPanel.h"

#include <QApplication>
#include <QtTest>

#include <functional>

namespace {
using enum WindowId;

const std::vector<std::string> kGrabs{"grab Alt+F1", "grab Alt+F2", "grab Super+D", "grab Ctrl+Alt+Delete",
                                      "grab Ctrl+Alt+Tab"};

// What can be seen of the desktop: every window shown and where, the taskbar, and
// how many opacity steps the fades took.
QStringList seen(DesktopFixture& fixture)
{
    QStringList shown;
    for (QWidget* window : fixture.desktop().windowsInCreationOrder())
        if (window->isVisible())
            shown << QStringLiteral("%1 at %2,%3").arg(window->objectName()).arg(window->x()).arg(window->y());
    QStringList taskbar;
    for (WindowId id : fixture.session().taskbar().windows())
        taskbar << QString::fromLatin1(windowRow(id).name);
    shown << "taskbar: " + taskbar.join(u' ');
    shown << QStringLiteral("opacity steps: %1").arg(fixture.log->matching("opacity").size());
    return shown;
}

using Action = std::function<void(DesktopFixture&)>;

// Two windows on screen, for minimize-all to take.
void twoWindowsShown(DesktopFixture& fixture)
{
    fixture.window(Memo).show();
    fixture.window(Home).show();
    fixture.log->clear();
}

// Clicks a menu's entry, the way a person chooses it.
Action clickEntry(MenuId menu, int entry)
{
    return [menu, entry](DesktopFixture& fixture) {
        QTest::mouseClick(fixture.menu(menu).caption(entry), Qt::LeftButton);
    };
}

} // namespace

class DesktopKeysTest : public QObject {
    Q_OBJECT
private slots:
    void grabbedAtStartInEitherSession_data()
    {
        QTest::addColumn<HostSession>("session");
        QTest::newRow("over the host's desktop") << HostSession::OverHost;
        QTest::newRow("the log-in session") << HostSession::LogIn;
    }

    void grabbedAtStartInEitherSession()
    {
        QFETCH(HostSession, session);
        const ProgramFolder folder;
        auto log = std::make_shared<platform::CallLog>();
        Desktop desktop(platform::makeRecordingHost(log), PlaceMap::programFolder(), session);
        desktop.start();
        // Grabbed with the start windows, before the menus and the windows they open are built.
        QCOMPARE(log->matching("grab"), kGrabs);
        desktop.finishStart();
        QVERIFY(log->press("Super+D"));
    }

    void aChordHeldElsewhereIsLeftOut()
    {
        const ProgramFolder folder;
        QStringList errors;
        collectErrorBoxes(&errors);
        auto log = std::make_shared<platform::CallLog>();
        log->chordsTakenElsewhere = {"Super+D"};
        auto desktop = startDesktop(platform::makeRecordingHost(log));
        QCOMPARE(log->matching("grab"), (std::vector<std::string>{"grab Alt+F1", "grab Alt+F2", "grab refused Super+D",
                                                                  "grab Ctrl+Alt+Delete", "grab Ctrl+Alt+Tab"}));
        QVERIFY(!log->press("Super+D"));
        QVERIFY(log->press("Alt+F2"));
        QVERIFY(desktop->window(Launcher).isVisible());
        QVERIFY(errors.isEmpty());
    }

    void eachChordDoesWhatThePointerDoes_data()
    {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<Action>("pointer");
        QTest::newRow("Alt+F1: the Applications title") << "Alt+F1" << Action([](DesktopFixture& fixture) {
            QTest::mouseClick(fixture.topPanel().title(MenuId::Applications), Qt::LeftButton);
        });
        QTest::newRow("Alt+F2: Accessories > Windows") << "Alt+F2" << clickEntry(MenuId::Accessories, 2);
        QTest::newRow("Super+D: the minimize-all picture") << "Super+D" << Action([](DesktopFixture& fixture) {
            QTest::mouseClick(fixture.bottomPanel().minimizeAllPicture(), Qt::LeftButton);
        });
        QTest::newRow("Ctrl+Alt+Delete: System > Close session") << "Ctrl+Alt+Delete" << clickEntry(MenuId::System, 3);
    }

    void eachChordDoesWhatThePointerDoes()
    {
        QFETCH(QString, chord);
        QFETCH(Action, pointer);
        DesktopFixture byKeys;
        twoWindowsShown(byKeys);
        QVERIFY(byKeys.log->press(chord.toStdString()));
        DesktopFixture byPointer;
        twoWindowsShown(byPointer);
        pointer(byPointer);

        QCOMPARE(seen(byKeys), seen(byPointer));
        QVERIFY(byKeys.errors.isEmpty());
    }

    // Whatever window had it before, or another program.
    void altF1PutsTheKeyboardInTheMenu()
    {
        DesktopFixture fixture;
        FramedWindow& memo = fixture.window(Memo);
        memo.show();
        QTRY_VERIFY(memo.isActiveWindow());
        QVERIFY(fixture.log->press("Alt+F1"));
        MenuWindow& menu = fixture.menu(MenuId::Applications);
        QTRY_VERIFY(menu.isActiveWindow());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == &menu || menu.isAncestorOf(focus));
    }
};

QTEST_MAIN(DesktopKeysTest)
#include "test_desktop_keys.moc"

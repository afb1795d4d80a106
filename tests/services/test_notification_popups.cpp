// The popups on the offscreen platform: what assistive tools are told, what the
// window manager is told, and that a popup never asks for the focus.
#include "platform/Host.h"
#include "platform/recording/RecordingHost.h"
#include "shell/services/NotificationCenter.h"
#include "shell/services/NotificationPopup.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

// Raises one notification through a NotificationCenter that works on a recording host, then looks
// at the resulting popup widget from three sides: its accessible interface, its Qt window flags
// and the calls left in the shared log. The accessibility support is installed once before the
// test, because the test asks Qt for the popup's interface.
class NotificationPopupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { NotificationPopup::installAccessibility(); }

    void aPopupIsAnAlertThatTakesNoFocus()
    {
        auto log = std::make_shared<platform::CallLog>();
        platform::Host host = platform::makeRecordingHost(log);
        NotificationCenter center(23, *host.effects);
        const unsigned id = center.notify(0, {.summary = "Backup done", .body = "<b>12</b> files"});
        NotificationPopup* popup = center.popup(id);
        QVERIFY(popup && popup->isVisible());

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(popup);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::AlertMessage);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Backup done"));
        // The body went in as "<b>12</b> files": the description must be plain text, without the
        // tags.
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("12 files"));

        QVERIFY(popup->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(popup->testAttribute(Qt::WA_ShowWithoutActivating));
        // Exactly one logged call may start with this prefix for the one notify().
        QCOMPARE(log->matching("notification ").size(), 1u);
        QVERIFY(QApplication::activeWindow() != popup);
    }
};

QTEST_MAIN(NotificationPopupsTest)
#include "test_notification_popups.moc"

// The desktop's session services on a private session bus and X server, as the
// programs of a session use them: notify-send's notifications (expiry, urgency,
// replacing, actions, a click) checked against the protocol's signals and the
// popups' windows, an image given as data seen on the screen, a program with a
// QSystemTrayIcon shown in the top panel, clicked, its menu opened and chosen from,
// and gone when it ends; and, with another notification server on the bus first,
// the desktop leaving the name to it.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/PrivateXvfb.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/XvfbTestMain.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {
using testsupport::clickAt;
// Runs the desktop as a child process on a private X server and a private bus, and judges it from
// outside: windows by process and title, pixels read off the screen, signals collected in log_.
// initTestCase() brings up the bus, the signal log and the desktop, in that order, and the tests
// then share them. The last two tests stop the desktop and start it again; the very last leaves it
// running without the notification name, so a test that needs that name must come before it.
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kPanelHeight = 23;
// Used between the panel and the first popup, between a popup and the screen's right edge, and
// between stacked popups.
constexpr int kGap = 6;
constexpr int kBusStartMs = 10000;
constexpr int kShownLimitMs = 10000;
// A fixed wait for checks that something does not happen, where there is no event to poll for.
// Some tests use a third of it, 500 ms.
constexpr int kSettleMs = 1500;
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// Qt's own key for the connection, not a name on the bus. Connecting, bus() and disconnecting must
// all use the same one.
const QString kBusName = QStringLiteral("services-test");

// The (iiibiiay) image of an "image-data" hint.
struct RawImage {
    int width = 0;
    int height = 0;
    // Bytes from the start of one row to the next, at least width * channels for 8-bit samples.
    int stride = 0;
    bool alpha = false;
    int bits = 8;
    int channels = 3;
    QByteArray bytes;
};

// The order and types of the fields make the signature: int gives i, bool gives b, QByteArray
// gives ay, and the structure adds the brackets. Moving a field changes what the receiver reads.
QDBusArgument& operator<<(QDBusArgument& argument, const RawImage& image)
{
    argument.beginStructure();
    argument << image.width << image.height << image.stride << image.alpha << image.bits << image.channels
             << image.bytes;
    argument.endStructure();
    return argument;
}

// The tests only send this type, but qDBusRegisterMetaType() needs both operators. The order must
// match the writing one.
const QDBusArgument& operator>>(const QDBusArgument& argument, RawImage& image)
{
    argument.beginStructure();
    argument >> image.width >> image.height >> image.stride >> image.alpha >> image.bits >> image.channels >>
        image.bytes;
    argument.endStructure();
    return argument;
}

// What the bus tells of notifications.
class SignalLog : public QObject {
    Q_OBJECT
public:
    // A missing id means no signal came yet. Ask with contains() first, because operator[] would
    // add an entry with reason 0.
    std::map<uint, uint> closed;     // id: reason
    std::map<uint, QString> actions; // id: key
public slots:
    void notificationClosed(uint id, uint reason) { closed[id] = reason; }
    void actionInvoked(uint id, const QString& key) { actions[id] = key; }
};

// Another notification server, there before the desktop.
class StandInServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Its length also supplies the ids that Notify() returns.
    QStringList summaries;
    // The protocol's names. NOLINTBEGIN(readability-identifier-naming)
public slots:
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    // Qt D-Bus sends the return value first and then the reference parameters, which gives the
    // four strings of the reply: name, vendor, version, protocol version.
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion)
    {
        vendor = version = QStringLiteral("stand-in");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }
    // Unused parameters stay because Qt D-Bus matches a call to a slot by its types, here
    // susssasa{sv}i. The id is the count after appending, so the first is 1 and none is 0.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&, const QStringList&,
                const QVariantMap&, int)
    {
        summaries.append(summary);
        return uint(summaries.size());
    }
    // NOLINTEND(readability-identifier-naming)
};

// How a notification of the table ends.
enum class Ending { Expires, ClickOnIt, ClickOnItsButton, ClosedByCall };
} // namespace

// Needed to carry the type in a QVariant, as a hint or a table column. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(RawImage)
Q_DECLARE_METATYPE(Ending)

class ServicesOnXTest : public QObject {
    Q_OBJECT
public:
    explicit ServicesOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    // Not owned: the server must outlive this object, whose child processes run on it.
    testsupport::PrivateXvfb& xvfb_;
    // Declared before the child processes and so destroyed after them, since they are started with
    // its path.
    QTemporaryDir folder_;
    testsupport::ChildProcess bus_;
    testsupport::ChildProcess desktop_;
    XWindows x_;
    // Holds the private bus's address, for each program that has to find this bus instead of the
    // user's.
    QProcessEnvironment busEnvironment_;
    SignalLog log_;

    QDBusConnection bus() const { return QDBusConnection(kBusName); }

    bool startSessionBus()
    {
        // Without forking, the daemon stays the child process held in bus_, so that resetting bus_
        // ends it. Its address goes to standard output, where the next step reads it.
        bus_ = xvfb_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1"},
                           folder_.path());
        // The printed address is also the sign that the daemon can be connected to.
        if (!bus_->waitForStarted() || !bus_->waitForReadyRead(kBusStartMs))
            return false;
        const QString address = QString::fromUtf8(bus_->readLine()).trimmed();
        busEnvironment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        return QDBusConnection::connectToBus(address, kBusName).isConnected();
    }

    // The desktop as the log-in session starts it, on the private bus.
    bool startDesktop()
    {
        // A copy, so that the session variable reaches the desktop but not notify-send or the tray
        // program.
        QProcessEnvironment env = busEnvironment_;
        env.insert(QStringLiteral("BRAMBLEDEN_SESSION"), QStringLiteral("1"));
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path(), env);
        return bool(desktop_);
    }

    // Returns once the program has started, not when it ends. The caller holds the process and
    // must keep it for as long as it should run.
    testsupport::ChildProcess notifySend(const QStringList& arguments)
    {
        testsupport::ChildProcess process =
            xvfb_.start(QStringLiteral("notify-send"), arguments, folder_.path(), busEnvironment_);
        process->waitForStarted();
        return process;
    }

    // The first line notify-send prints (the id with -p), once it came.
    static QString firstLine(QProcess& process)
    {
        // qWaitFor() runs the event loop while it waits, so bus signals still arrive. On a timeout
        // the result is an empty string, which toUInt() turns into 0, an id no notification has.
        if (!QTest::qWaitFor([&] { return process.canReadLine(); }, kShownLimitMs))
            return {};
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    // Looks among the windows of the desktop's own process, so another program's window with the
    // same title does not count; neither does a window that exists but is not mapped.
    std::optional<XWindows::Window> popup(const QString& summary)
    {
        auto window = x_.find(desktop_->processId(), summary);
        return window && window->mapped ? window : std::nullopt;
    }

    bool waitForPopup(const QString& summary)
    {
        return QTest::qWaitFor([&] { return popup(summary).has_value(); }, kShownLimitMs);
    }

    void closeByCall(uint id)
    {
        // The call blocks until the reply, but the closing signal reaches log_ later, through the
        // event loop.
        bus().call(QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"))
                   << id);
    }

    // The centre of the first run of `colour` along the row `y` of the screen's part `area`.
    std::optional<QPoint> findColour(QRect area, QColor colour)
    {
        const QByteArray pixels = x_.screenPixels(area);
        constexpr int kBytes = 4; // BGRX
        // Goes row by row from the top left and returns the first exact match in screen
        // coordinates. For a solid block that is its top left pixel, so callers that click add a
        // few pixels to land inside.
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                // Rows follow each other without padding: in an area 1280 wide, pixel (2, 1)
                // starts at byte (1280 + 2) * 4 = 5128.
                const auto* p = reinterpret_cast<const uchar*>(pixels.constData()) + (y * area.width() + x) * kBytes;
                if (p[0] == colour.blue() && p[1] == colour.green() && p[2] == colour.red())
                    return area.topLeft() + QPoint(x, y);
            }
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("notify-send")).isEmpty(),
                 "notify-send is missing: run scripts/setup.sh");
        QVERIFY(x_.ok());
        QVERIFY(folder_.isValid());
        QVERIFY(startSessionBus());
        // Must come before a RawImage is sent: Qt cannot marshal an unregistered type.
        qDBusRegisterMetaType<RawImage>();
        // Connected before the desktop starts, so no early signal is missed. The empty service
        // name accepts any sender, which keeps the connection valid when a later test starts a new
        // desktop.
        for (auto [signal, slot] : {std::pair{"NotificationClosed", SLOT(notificationClosed(uint, uint))},
                                    std::pair{"ActionInvoked", SLOT(actionInvoked(uint, QString))}})
            QVERIFY(bus().connect(QString(), kPath, kService, QLatin1String(signal), &log_, slot));
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QVERIFY(startDesktop());
        // The desktop may be running before it owns the name, and a notification sent in between
        // would find no server.
        QTRY_VERIFY_WITH_TIMEOUT(bus().interface()->isServiceRegistered(kService), kShownLimitMs);
    }

    void notifications_data()
    {
        QTest::addColumn<QStringList>("arguments"); // the summary after the options
        QTest::addColumn<QString>("summary");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<uint>("reason");
        QTest::addColumn<QString>("action");  // the key invoked, or empty
        QTest::addColumn<QString>("printed"); // what notify-send prints after the id when it waits
        // The reasons are the protocol's: 1 expired, 2 dismissed by the user, 3 closed by a call.
        // Here the expiry is 700 ms.
        QTest::newRow("expires when asked")
            << QStringList{"-t", "700", "Short"} << "Short" << Ending::Expires << 1u << ""
            << "";
        // An expiry of 0 means never, so the click alone can account for the closing.
        QTest::newRow("a click closes it")
            << QStringList{"-t", "0", "Clicked"} << "Clicked" << Ending::ClickOnIt << 2u << ""
            << "";
        QTest::newRow("a click is the default action") << QStringList{"-t", "0", "-A", "default=Open", "Defaulted"}
                                                       << "Defaulted" << Ending::ClickOnIt << 2u << "default"
                                                       << "default";
        QTest::newRow("an action's button")
            << QStringList{"-t", "0", "-A", "yes=Yes", "Asked"} << "Asked" << Ending::ClickOnItsButton << 2u << "yes"
            << "yes";
        QTest::newRow("critical stays until closed")
            << QStringList{"-u", "critical", "Critical"} << "Critical" << Ending::ClosedByCall << 3u << ""
            << "";
        // Neither an icon no theme has nor tags the popup does not support may keep it from
        // appearing.
        QTest::newRow("markup and an icon's name")
            << QStringList{"-i", "no-such-icon", "Marked", "<b>bold</b> <table> & more"} << "Marked"
            << Ending::ClosedByCall << 3u << ""
            << "";
    }

    void notifications()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, summary);
        QFETCH(Ending, ending);
        QFETCH(uint, reason);
        QFETCH(QString, action);
        QFETCH(QString, printed);
        testsupport::ChildProcess sender = notifySend(QStringList{"-p"} + arguments);
        // With actions notify-send waits for the choice, and what it prints stays
        // in its buffer until it ends.
        const bool waits = arguments.contains("-A");
        // With actions the id is not known yet: it stays 0 here and is read from the output after
        // the choice.
        uint id = waits ? 0 : firstLine(*sender).toUInt();
        QVERIFY(waits || id != 0);
        QVERIFY(waitForPopup(summary));
        const QRect place = popup(summary)->geometry;
        // At the top right of the screen, under the top panel.
        QCOMPARE(place.right(), kSw - 1 - kGap);
        // QRect::right() is the last column inside, hence the 1: 1280 - 1 - 6 = 1273. The top is
        // 23 + 6 = 29.
        QCOMPARE(place.top(), kPanelHeight + kGap);

        switch (ending) {
        case Ending::Expires:
            break;
        case Ending::ClickOnIt:
            clickAt(place.center());
            break;
        case Ending::ClickOnItsButton: // the only button, at the bottom right
            // Counted from the corner, 20 pixels left and 18 up: with the right edge at 1273 the
            // click lands at x = 1253.
            clickAt({place.right() - 8 - 12, place.bottom() - 8 - 10});
            break;
        case Ending::ClosedByCall:
            // Gives a wrongly set expiry time to show itself before the call closes the popup.
            QTest::qWait(kSettleMs);
            QVERIFY2(popup(summary), "it went before it was closed");
            closeByCall(id);
            break;
        }
        if (waits) {
            QVERIFY(sender->waitForFinished(kShownLimitMs));
            const QStringList lines = QString::fromUtf8(sender->readAllStandardOutput()).trimmed().split('\n');
            id = lines.constFirst().toUInt();
            // The first line is the id and the second the key of the action; value() gives an
            // empty string if there is no second line.
            QCOMPARE(lines.value(1), printed);
        }
        QTRY_VERIFY_WITH_TIMEOUT(log_.closed.contains(id), kShownLimitMs);
        QCOMPARE(log_.closed[id], reason);
        QCOMPARE(log_.actions.contains(id) ? log_.actions[id] : QString(), action);
        // The popup must be gone before the next row, whose own popup is expected at the top of
        // the stack.
        QTRY_VERIFY(!popup(summary));
    }

    void replacesInPlaceAndStacks()
    {
        testsupport::ChildProcess first = notifySend({"-p", "-t", "0", "First"});
        const QString id = firstLine(*first);
        QVERIFY(waitForPopup("First"));
        testsupport::ChildProcess other = notifySend({"-p", "-t", "0", "Other"});
        const uint otherId = firstLine(*other).toUInt();
        QVERIFY(waitForPopup("Other"));
        const QRect top = popup("First")->geometry;
        const QRect below = popup("Other")->geometry;
        // bottom() is the last row inside the upper popup, so 1 leads to the first row below it: a
        // popup on rows 29 to 88 puts the next at 88 + 1 + 6 = 95.
        QCOMPARE(below.top(), top.bottom() + 1 + kGap);
        QCOMPARE(below.right(), top.right());

        testsupport::ChildProcess second = notifySend({"-p", "-r", id, "-t", "0", "Second"});
        QCOMPARE(firstLine(*second), id);
        QVERIFY(waitForPopup("Second"));
        QTRY_VERIFY(!popup("First"));
        // It keeps its place above "Other", although it was sent later.
        QCOMPARE(popup("Second")->geometry.topLeft(), top.topLeft());
        QTest::qWait(kSettleMs / 3);
        QVERIFY2(!log_.closed.contains(id.toUInt()), "a replaced notification does not close");

        // The popups are notifications to the window manager, and never take the focus.
        QProcess xprop;
        // Points xprop at the private X server instead of the user's display.
        xprop.setProcessEnvironment(xvfb_.environment());
        xprop.start(QStringLiteral("xprop"),
                    {"-id", QString::number(popup("Second")->id), "_NET_WM_WINDOW_TYPE", "WM_HINTS"});
        QVERIFY(xprop.waitForFinished());
        const QString props = QString::fromUtf8(xprop.readAllStandardOutput());
        QVERIFY2(props.contains("_NET_WM_WINDOW_TYPE_NOTIFICATION"), qPrintable(props));
        QVERIFY2(props.contains("accepts input or input focus: False"), qPrintable(props));

        // Both were sent with no expiry and would stay in the stack under the tests that follow.
        closeByCall(id.toUInt());
        closeByCall(otherId);
        QTRY_VERIFY(!popup("Second") && !popup("Other"));
    }

    void showsAnImageGivenAsData()
    {
        constexpr int kSide = 32;
        // A row is 32 * 3 = 96 bytes without padding, 3072 in all. The fields not named keep their
        // defaults: no alpha, 8 bits, 3 channels.
        RawImage red{.width = kSide, .height = kSide, .stride = kSide * 3, .bytes = {}};
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        for (int i = 0; i < kSide * kSide; ++i)
            red.bytes.append("\xff\x00\x00", 3);
        QVariantMap hints{{"image-data", QVariant::fromValue(red)}};
        auto notify = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
        // In the protocol's order: program, id to replace, icon, summary, body, actions, hints,
        // expiry. The id must be unsigned to match the signature.
        notify << QStringLiteral("test") << 0u << QStringLiteral("no-such-icon") << QStringLiteral("Pictured")
               << QStringLiteral("with a red square") << QStringList() << hints << 0;
        const QDBusMessage reply = bus().call(notify);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QVERIFY(waitForPopup("Pictured"));
        // A window can be mapped before its first painting reaches the screen.
        QTest::qWait(kSettleMs / 3);
        const QRect place = popup("Pictured")->geometry;
        QVERIFY2(findColour(place, Qt::red), "the image is not on the screen");
        closeByCall(reply.arguments().value(0).toUInt());
    }

    void showsAQtStatusIcon()
    {
        testsupport::ChildProcess program =
            xvfb_.start(QStringLiteral(BRAMBLEDEN_TRAY_FIXTURE), {}, folder_.path(), busEnvironment_);
        // Wait for this line first: the program prints it on standard output, and later lines are
        // read in order from the same stream.
        QCOMPARE(firstLine(*program), QStringLiteral("shown"));
        const QRect panel(0, 0, kSw, kPanelHeight);
        std::optional<QPoint> icon;
        // The macro evaluates the assignment again on each try, so icon holds the place found by
        // the last one.
        QTRY_VERIFY_WITH_TIMEOUT((icon = findColour(panel, Qt::magenta)).has_value(), kShownLimitMs);
        // Left of the clock, at the panel's right end.
        QVERIFY2(icon->x() > kSw - 67 - 30 && icon->x() < kSw - 67, qPrintable(QString::number(icon->x())));
        const QPoint on = *icon + QPoint(4, 4);

        // The second argument is the X button: 1 left, 2 middle, 3 right.
        clickAt(on, 1);
        QCOMPARE(firstLine(*program), QStringLiteral("activated 3")); // Qt's Trigger
        clickAt(on, 2);
        QCOMPARE(firstLine(*program), QStringLiteral("activated 4")); // Qt's MiddleClick

        const auto before = x_.windowsOf(desktop_->processId()).size();
        clickAt(on, 3);
        std::optional<XWindows::Window> menu;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Menus bypass the window manager, and this one opens at the panel's lower edge: a
                // top from 22 to 39 allows an overlap of one row and leaves out the panel itself,
                // at 0.
                for (const auto& w : x_.windowsOf(desktop_->processId()))
                    if (w.mapped && w.unmanaged && w.geometry.top() >= kPanelHeight - 1 && w.geometry.top() < 40)
                        menu = w;
                return menu.has_value();
            }(),
            kShownLimitMs);
        QVERIFY(x_.windowsOf(desktop_->processId()).size() > before);
        clickAt(menu->geometry.center());
        QCOMPARE(firstLine(*program), QStringLiteral("entry"));

        program.reset(); // the program ends
        QTRY_VERIFY_WITH_TIMEOUT(!findColour(panel, Qt::magenta), kShownLimitMs);
    }

    // A program that started before the tray found no watcher: Qt's status icon
    // then waits for an XEmbed tray, which docks it; it outlives the desktop.
    void showsAStatusIconStartedBeforeTheTray()
    {
        desktop_.reset();
        // The old desktop's watcher must be off the bus first, or the program could still register
        // with it.
        QTRY_VERIFY_WITH_TIMEOUT(!bus().interface()->isServiceRegistered("org.kde.StatusNotifierWatcher"),
                                 kShownLimitMs);
        testsupport::ChildProcess program =
            xvfb_.start(QStringLiteral(BRAMBLEDEN_TRAY_FIXTURE), {}, folder_.path(), busEnvironment_);
        QCOMPARE(firstLine(*program), QStringLiteral("shown"));
        QVERIFY(startDesktop());
        const QRect panel(0, 0, kSw, kPanelHeight);
        std::optional<QPoint> icon;
        QTRY_VERIFY_WITH_TIMEOUT((icon = findColour(panel, Qt::magenta)).has_value(), kShownLimitMs);
        const QPoint on = *icon + QPoint(4, 4);
        clickAt(on, 1);
        QCOMPARE(firstLine(*program), QStringLiteral("activated 3"));
        // The program opens its menu itself.
        clickAt(on, 3);
        QCOMPARE(firstLine(*program), QStringLiteral("activated 1")); // Qt's Context
        std::optional<XWindows::Window> menu;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // This time the menu is looked for among the program's windows, not the desktop's.
                for (const auto& w : x_.windowsOf(program->processId()))
                    if (w.mapped && w.unmanaged)
                        menu = w;
                return menu.has_value();
            }(),
            kShownLimitMs);
        clickAt(menu->geometry.center());
        QCOMPARE(firstLine(*program), QStringLiteral("entry"));

        // Handed back when the desktop ends, the icon docks again in the next one.
        desktop_.reset();
        QTest::qWait(kSettleMs / 3);
        // X destroys a window together with its parent, so the docked icon has to leave the
        // desktop's window for the program to carry on with it.
        QCOMPARE(program->state(), QProcess::Running);
        QVERIFY(startDesktop());
        QTRY_VERIFY_WITH_TIMEOUT(findColour(panel, Qt::magenta).has_value(), kShownLimitMs);
        program.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!findColour(panel, Qt::magenta), kShownLimitMs);
    }

    // Over another desktop's session its notification server keeps the name.
    void leavesAnotherServerAlone()
    {
        desktop_.reset();
        // registerService() below fails while the old desktop still owns the name.
        QTRY_VERIFY_WITH_TIMEOUT(!bus().interface()->isServiceRegistered(kService), kShownLimitMs);
        StandInServer standIn;
        // The object goes up before the name, so that whoever finds the name also finds its
        // methods.
        QVERIFY(bus().registerObject(kPath, &standIn, QDBusConnection::ExportAllSlots));
        QVERIFY(bus().registerService(kService));
        QVERIFY(startDesktop());
        QTest::qWait(kSettleMs);

        // The stand-in answers from this test's event loop, which must run meanwhile.
        testsupport::ChildProcess sender = notifySend({"Elsewhere"});
        // waitForFinished() would stop this event loop, and notify-send would wait in vain for the
        // reply it needs to end.
        QTRY_VERIFY_WITH_TIMEOUT(sender->state() == QProcess::NotRunning, kShownLimitMs);
        QTRY_COMPARE(standIn.summaries, QStringList{"Elsewhere"});
        // The owner is still this test's own connection, so the desktop neither took the name nor
        // replaced its holder.
        QCOMPARE(bus().interface()->serviceOwner(kService).value(), bus().baseService());
        QTest::qWait(kSettleMs / 3);
        QVERIFY(!x_.find(desktop_->processId(), "Elsewhere"));
        // The name goes before the object, the reverse of the set-up, and both before standIn goes
        // out of scope.
        bus().unregisterService(kService);
        bus().unregisterObject(kPath);
    }

    void cleanupTestCase()
    {
        // The bus's clients go first and the daemon last, so neither loses its connection while
        // still in use.
        desktop_.reset();
        QDBusConnection::disconnectFromBus(kBusName);
        bus_.reset();
    }
};

// The server gets its size from the same constants as the position checks, so the two cannot drift
// apart.
BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(ServicesOnXTest, kSw, kSh)

#include "test_services_on_x.moc"

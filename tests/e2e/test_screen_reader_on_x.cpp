// The real desktop on a private X server as a screen reader sees it: a private
// session bus with the accessibility bus launched in it, the desktop's accessibility
// always on, and Python AT-SPI clients. One opens Applications > Accessories >
// Calcolatrice by the entries' actions alone, without a pointer or key event: the
// Calculator's window must then be mapped. Another reads a page the browser shows
// from a loopback server: its links and headings, and Tab going from link to link.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/PrivateXvfb.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "LoopbackHttpServer.h"
#include "support/XvfbTestMain.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kBusStartMs = 10000;
constexpr int kClientLimitMs = 90000;
constexpr int kMappedLimitMs = 10000;
// The system's own Python, the one apt installs pyatspi for.
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const char* const kPage = "<html><body><h1>Brambles</h1><p>Read <a href=\"first.html\">the first page</a> or "
                          "<a href=\"second.html\">the second page</a>.</p><h2>More</h2></body></html>";
} // namespace

class ScreenReaderOnXTest : public QObject {
    Q_OBJECT
public:
    explicit ScreenReaderOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    testsupport::ChildProcess sessionBus_;
    testsupport::ChildProcess busLauncher_;
    testsupport::ChildProcess desktop_;
    XWindows x_;
    QProcessEnvironment busEnvironment_;

    // A session bus of the test's own, so nothing reaches the host's assistive tools.
    bool startSessionBus()
    {
        sessionBus_ = xvfb_.start(QStringLiteral("dbus-daemon"),
                                  {"--session", "--nofork", "--nopidfile", "--print-address=1"}, folder_.path());
        if (!sessionBus_->waitForStarted() || !sessionBus_->waitForReadyRead(kBusStartMs))
            return false;
        const QString address = QString::fromUtf8(sessionBus_->readLine()).trimmed();
        busEnvironment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        return !address.isEmpty();
    }

    // Runs a Python AT-SPI client to its end; it must end well.
    void runClient(const QString& script)
    {
        testsupport::ChildProcess client = xvfb_.start(kPython, {script}, folder_.path(), busEnvironment_);
        QVERIFY(client->waitForStarted());
        const bool finished = client->waitForFinished(kClientLimitMs);
        const QString said =
            QString::fromUtf8(client->readAllStandardOutput() + client->readAllStandardError()).trimmed();
        QVERIFY2(finished, qPrintable("the AT-SPI client did not finish: " + said));
        QVERIFY2(client->exitStatus() == QProcess::NormalExit && client->exitCode() == 0, qPrintable(said));
    }

private slots:
    void initTestCase()
    {
        for (const QString& needed : {kPython, kBusLauncher})
            QVERIFY2(QFileInfo(needed).isExecutable(), qPrintable(needed + " is missing: run scripts/setup.sh"));
        QVERIFY(x_.ok());
        QVERIFY(folder_.isValid());
        QVERIFY(startSessionBus());
        // The accessibility bus, and the registry on it, in that session.
        busLauncher_ = xvfb_.start(kBusLauncher, {"--launch-immediately"}, folder_.path(), busEnvironment_);
        QVERIFY(busLauncher_->waitForStarted());

        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QProcessEnvironment env = busEnvironment_;
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path(), env);
        QVERIFY(desktop_);
    }

    void opensTheCalculatorThroughTheEntriesActions()
    {
        runClient(QStringLiteral(BRAMBLEDEN_ATSPI_CLIENT));
        QTRY_VERIFY_WITH_TIMEOUT(x_.find(desktop_->processId(), "Calculator").value_or(XWindows::Window{}).mapped,
                                 kMappedLimitMs);
    }

    // Applications > Internet; the address typed and Enter for Go!.
    void readsTheLinksAndHeadingsOfTheShownPage()
    {
        browsertest::LoopbackHttpServer server;
        server.route("/page.html", browsertest::page(kPage));
        testsupport::xdotool({"key", "--delay", "120", "alt+F1", "Down", "Down", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(x_.find(desktop_->processId(), "Web").value_or(XWindows::Window{}).mapped,
                                 kMappedLimitMs);
        testsupport::xdotool({"key", "ctrl+a"});
        testsupport::xdotool({"type", "--delay", "20", QString::fromStdString(server.url("/page.html"))});
        testsupport::xdotool({"key", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(server.requests().size() == 1, kMappedLimitMs);
        runClient(QStringLiteral(BRAMBLEDEN_ATSPI_BROWSER_CLIENT));
    }

    void cleanupTestCase()
    {
        desktop_.reset();
        busLauncher_.reset(); // takes the accessibility bus along
        sessionBus_.reset();
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(ScreenReaderOnXTest, kSw, kSh)

#include "test_screen_reader_on_x.moc"

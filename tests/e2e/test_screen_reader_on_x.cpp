// The real desktop on a private X server as a screen reader sees it: a private
// session bus with the accessibility bus launched in it, the desktop's accessibility
// always on, and Python AT-SPI clients. One opens the menus with Alt+F1 and Right and
// follows the focus through their entries; one opens Applications > Accessories >
// Calcolatrice by the entries' actions alone, without a pointer or key event, and the
// Calculator's window must then be mapped. Another reads a page the browser shows
// from a loopback server: its links and headings, and Tab going from link to link.
#include "support/AccessibilityBus.h"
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

#include <memory>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kClientLimitMs = 90000;
constexpr int kMappedLimitMs = 10000;
// The system's own Python, the one apt installs pyatspi for.
const QString kPython = QStringLiteral("/usr/bin/python3");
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
    std::unique_ptr<testsupport::AccessibilityBus> bus_;
    testsupport::ChildProcess desktop_;
    XWindows x_;
    QProcessEnvironment busEnvironment_;

    // Runs a Python AT-SPI client to its end: true when it found all it looked for.
    bool runClient(const QString& script)
    {
        testsupport::ChildProcess client = xvfb_.start(kPython, {script}, folder_.path(), busEnvironment_);
        if (!client->waitForStarted())
            return false;
        const bool finished = client->waitForFinished(kClientLimitMs);
        const QString said =
            QString::fromUtf8(client->readAllStandardOutput() + client->readAllStandardError()).trimmed();
        if (!finished || client->exitStatus() != QProcess::NormalExit || client->exitCode() != 0) {
            qWarning().noquote() << (finished ? "the AT-SPI client failed: " : "the AT-SPI client did not finish: ") +
                                        said;
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(kPython).isExecutable(), qPrintable(kPython + " is missing: run scripts/setup.sh"));
        QVERIFY(x_.ok());
        QVERIFY(folder_.isValid());
        bus_ = std::make_unique<testsupport::AccessibilityBus>(xvfb_, folder_.path());
        QVERIFY2(bus_->ok(), "no private session and accessibility bus: run scripts/setup.sh");
        busEnvironment_ = bus_->environment();

        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QProcessEnvironment env = busEnvironment_;
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path(), env);
        QVERIFY(desktop_);
    }

    // Alt+F1 focuses "Accessories" in the menu "Applications", Right "Memo" in the menu
    // "Accessories"; every entry is told once, the focused one selected.
    void theKeysFocusTheMenusEntries() { QVERIFY(runClient(QStringLiteral(BRAMBLEDEN_ATSPI_MENUS))); }

    void opensTheCalculatorThroughTheEntriesActions()
    {
        QVERIFY(runClient(QStringLiteral(BRAMBLEDEN_ATSPI_CLIENT)));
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
        QVERIFY(runClient(QStringLiteral(BRAMBLEDEN_ATSPI_BROWSER_CLIENT)));
    }

    void cleanupTestCase()
    {
        desktop_.reset();
        bus_.reset();
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(ScreenReaderOnXTest, kSw, kSh)

#include "test_screen_reader_on_x.moc"

// The real desktop on a private X server, driven with real input: the browser is
// opened from Applications > Internet, fetches a page from a server on the loopback
// address and shows it; then a server that accepts and never answers: the desktop
// goes on meanwhile, the tab's file keeps the last page, and the failure dialog
// comes within the time-outs (shortened for the test on its command line). Then a
// long page, an endless one, one that crawls in, downloads stopped, and one that
// goes on while the browser is minimized.
#include "tests/support/TestHelpers.h"
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/XvfbTestMain.h"
#include "LoopbackHttpServer.h"
#include "support/PrivateXvfb.h"
#include "support/XWindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace browsertest;

using testsupport::fileContents;

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kConnectMs = 2000;
constexpr int kStallMs = 4000;
const QRect kClock(kSw - 67, 0, 67, 23);
const char* const kServedPage = "<html><body bgcolor=\"#00c000\"><p>Served over the loopback address</p></body></html>";

void input(const QStringList& actions)
{
    QProcess::execute(QStringLiteral("xdotool"), actions);
}

std::string repeated(const std::string& piece, int times)
{
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

void clickAt(QPoint at)
{
    input({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

} // namespace

class BrowserOnXTest : public QObject {
    Q_OBJECT
public:
    explicit BrowserOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    testsupport::ChildProcess desktop_;
    XWindows x_;
    LoopbackHttpServer server_;
    QRect browser_;

    qint64 pid() const { return desktop_->processId(); }

    std::optional<QRect> mappedBrowser()
    {
        for (const XWindows::Window& w : x_.windowsOf(pid()))
            if (w.mapped && w.title == "Web" && w.geometry.size() == QSize(796, 600))
                return w.geometry;
        return std::nullopt;
    }
    QColor colourAt(QPoint at)
    {
        const QByteArray p = x_.screenPixels(QRect(at, QSize(1, 1)));
        return p.size() >= 3 ? QColor(uchar(p[2]), uchar(p[1]), uchar(p[0])) : QColor();
    }
    void goTo(const QString& address)
    {
        clickAt(browser_.topLeft() + QPoint(8 + 300, 55 + 11)); // the address field
        input({"key", "ctrl+a"});
        input({"type", "--delay", "5", address});
        clickAt(browser_.topLeft() + QPoint(712 + 37, 55 + 11)); // "Go!"
    }

    void closeFailureDialog()
    {
        // Without a window manager the keys go to the window under the pointer.
        const QRect dialog = x_.find(pid(), "Unable to open address")->geometry;
        input({"mousemove", QString::number(dialog.center().x()), QString::number(dialog.center().y())});
        input({"key", "Escape"});
        QTRY_VERIFY(!x_.find(pid(), "Unable to open address")->mapped);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path(), {},
                                             {QStringLiteral("--download-limits=%1,%2").arg(kConnectMs).arg(kStallMs)});
        QVERIFY(desktop_);
    }

    void applicationsInternetOpensTheBrowser()
    {
        input({"mousemove", "50", "11"}); // over "Applications"
        QTRY_COMPARE(x_.mappedCount(pid()), 6);
        clickAt({60, 23 + 48 * 3 + 24}); // "Internet"
        QTRY_VERIFY(mappedBrowser().has_value());
        browser_ = *mappedBrowser();
    }

    void goFetchesThePageAndTheTabShowsIt()
    {
        server_.route("/served.html", page(kServedPage));
        goTo(QString::fromStdString(server_.url("/served.html")));
        QTRY_COMPARE_WITH_TIMEOUT(fileContents(folder_.filePath("prova1.html")), QByteArray(kServedPage), 10000);
        const QPoint insidePage = browser_.topLeft() + QPoint(400, 400);
        QTRY_COMPARE(colourAt(insidePage), QColor(0, 0xc0, 0));
    }

    void aServerThatNeverAnswersEndsInTheDialogWhileTheDesktopGoesOn()
    {
        server_.route("/silent", silence());
        QElapsedTimer clock;
        goTo(QString::fromStdString(server_.url("/silent")));
        clock.start();
        // The clock keeps ticking while the page does not come.
        const QByteArray shownTime = x_.screenPixels(kClock);
        QTRY_VERIFY_WITH_TIMEOUT(x_.screenPixels(kClock) != shownTime, 2500);
        QVERIFY(!x_.find(pid(), "Unable to open address").value_or(XWindows::Window{}).mapped);

        QTRY_VERIFY_WITH_TIMEOUT(x_.find(pid(), "Unable to open address").value_or(XWindows::Window{}).mapped,
                                 kConnectMs + kStallMs + 2000);
        QVERIFY2(clock.elapsed() <= kConnectMs + kStallMs + 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fileContents(folder_.filePath("prova1.html")), QByteArray(kServedPage));
        QCOMPARE(QDir(folder_.path()).entryList({"prova*"}), QStringList{"prova1.html"});
        closeFailureDialog();
        QCOMPARE(colourAt(browser_.topLeft() + QPoint(400, 400)), QColor(0, 0xc0, 0)); // still the last page
    }

    // A long page is stored and its beginning shown while the desktop goes on; an
    // endless answer stops at the largest stored page, with the dialog, and the
    // page before it stays.
    void aLargeOrEndlessPageLeavesTheDesktopFree()
    {
        constexpr long long kLargeBytes = 24 << 20;
        server_.route("/large", hugePage(kLargeBytes, "<html><body bgcolor=\"#0000c0\">"));
        goTo(QString::fromStdString(server_.url("/large")));
        for (int second = 0; second < 4; ++second) { // the clock goes on meanwhile
            const QByteArray shownTime = x_.screenPixels(kClock);
            QTRY_VERIFY_WITH_TIMEOUT(x_.screenPixels(kClock) != shownTime, 2500);
        }
        QTRY_COMPARE_WITH_TIMEOUT(colourAt(browser_.topLeft() + QPoint(400, 400)), QColor(0, 0, 0xc0), 30000);
        QCOMPARE(QFileInfo(folder_.filePath("prova1.html")).size(), kLargeBytes);

        server_.route("/endless", endlessPage());
        goTo(QString::fromStdString(server_.url("/endless")));
        QTRY_VERIFY_WITH_TIMEOUT(x_.find(pid(), "Unable to open address").value_or(XWindows::Window{}).mapped, 60000);
        QTRY_COMPARE(server_.flowing(), 0);
        QCOMPARE(QFileInfo(folder_.filePath("prova1.html")).size(), kLargeBytes);
        QCOMPARE(QDir(folder_.path()).entryList({"prova*"}), QStringList{"prova1.html"});
        closeFailureDialog();
        QCOMPARE(colourAt(browser_.topLeft() + QPoint(400, 400)), QColor(0, 0, 0xc0));
    }

    // An answer that crawls in fails within the limits; "Stop" ends a download at
    // once, and so does closing the window, with no dialog after.
    void aSlowServerFailsAndADownloadCanBeStopped()
    {
        server_.route("/crawls", tricklingPage(std::chrono::milliseconds(250)));
        const QString crawls = QString::fromStdString(server_.url("/crawls"));
        goTo(crawls);
        QTRY_VERIFY_WITH_TIMEOUT(x_.find(pid(), "Unable to open address").value_or(XWindows::Window{}).mapped,
                                 kConnectMs + 2 * kStallMs + 3000);
        QTRY_COMPARE(server_.flowing(), 0);
        closeFailureDialog();

        goTo(crawls);
        QTRY_COMPARE(server_.flowing(), 1);
        clickAt(browser_.topLeft() + QPoint(712 + 37, 55 + 11)); // "Stop"
        QTRY_COMPARE_WITH_TIMEOUT(server_.flowing(), 0, 3000);

        goTo(crawls);
        QTRY_COMPARE(server_.flowing(), 1);
        clickAt(browser_.topLeft() + QPoint(754 + 21, 13)); // the close button
        QTRY_VERIFY(!mappedBrowser().has_value());
        QTRY_COMPARE_WITH_TIMEOUT(server_.flowing(), 0, 3000);
        QTest::qWait(kStallMs + 1000);
        QVERIFY(!x_.find(pid(), "Unable to open address").value_or(XWindows::Window{}).mapped);
        QCOMPARE(QFileInfo(folder_.filePath("prova1.html")).size(), 24 << 20);
    }

    // Pages that are hard to lay out: the desktop goes on while each comes into
    // the tab (the clock ticks on, twice), and each begins to show.
    void hardPagesLeaveTheDesktopFree()
    {
        QImage picture(4000, 3000, QImage::Format_RGB32);
        picture.fill(QColor(0xc0, 0, 0xc0));
        for (int i = 0; i < 4; ++i)
            QVERIFY(picture.save(folder_.filePath(QStringLiteral("big%1.png").arg(i))));
        applicationsInternetOpensTheBrowser(); // closed by the test before
        const std::string start = "<html><body bgcolor=\"#00c0c0\">";
        std::string table = start + "<table>";
        for (int row = 0; row < 50'000; ++row)
            table += "<tr><td>" + std::to_string(row) + "</td><td>cell</td></tr>";
        const std::vector<std::pair<const char*, std::string>> pages = {
            {"/line", start + std::string(2'000'000, 'x')},
            {"/divs", start + repeated("<div>", 100'000) + "deep"},
            {"/tables", start + repeated("<table><tr><td>", 20'000) + "deep"},
            {"/table", table + "</table>"},
            {"/pictures", start + "<p><img src=\"big0.png\"><img src=\"big1.png\" width=\"400\">"
                                  "<img src=\"big2.png\"><img src=\"big3.png\" height=\"300\">"},
        };
        for (const auto& [path, body] : pages) {
            server_.route(path, page(body));
            goTo(QString::fromStdString(server_.url(path)));
            for (int tick = 0; tick < 2; ++tick) {
                const QByteArray shownTime = x_.screenPixels(kClock);
                QTRY_VERIFY2_WITH_TIMEOUT(x_.screenPixels(kClock) != shownTime, path, 2500);
            }
            QTRY_COMPARE_WITH_TIMEOUT(colourAt(browser_.topLeft() + QPoint(12, 140)), QColor(0, 0xc0, 0xc0), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(folder_.filePath("prova1.html")).size(), qint64(body.size()), 10000);
        }
    }

    // Minimized by its own button, the browser's download goes on; brought back by
    // its taskbar button, the tab shows the page that came meanwhile.
    void aMinimizedBrowserKeepsItsDownloadAndShowsThePage()
    {
        const std::string start = "<html><body bgcolor=\"#c00000\"><p>";
        constexpr int kTrickledBytes = 30;
        server_.route("/trickles", {"HTTP/1.1 200 OK\r\nContent-Length: " +
                                        std::to_string(start.size() + kTrickledBytes) + "\r\n\r\n" + start,
                                    Reply::Ending::Flow, "x", kTrickledBytes, std::chrono::milliseconds(100)});
        QVERIFY(mappedBrowser().has_value()); // left open by the test before
        goTo(QString::fromStdString(server_.url("/trickles")));
        QTRY_COMPARE(server_.flowing(), 1);
        clickAt(browser_.topLeft() + QPoint(678 + 19, 13)); // the minimize button
        QTRY_VERIFY(!mappedBrowser().has_value());
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(folder_.filePath("prova1.html")).size(),
                                  qint64(start.size() + kTrickledBytes), 10000);
        QCOMPARE(server_.flowing(), 0);
        clickAt({40 + 37, kSh - 12}); // the browser's taskbar button, in the first slot
        QTRY_VERIFY(mappedBrowser().has_value());
        browser_ = *mappedBrowser();
        QTRY_COMPARE(colourAt(browser_.topLeft() + QPoint(400, 400)), QColor(0xc0, 0, 0));
        QVERIFY(!x_.find(pid(), "Unable to open address").value_or(XWindows::Window{}).mapped);
    }

    void cleanupTestCase() { desktop_.reset(); }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(BrowserOnXTest, kSw, kSh)

#include "test_browser_on_x.moc"

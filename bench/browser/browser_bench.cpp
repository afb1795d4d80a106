// Figures for the browser's "Go!" on a 1 MB page served from the loopback address:
//  - the download through the worker (target: at most 1.2 x curl fetching the same
//    page in the same run, both from the same server),
//  - the time to show the downloaded page: reading, decoding, laying out and
//    painting its beginning in the tab (target: 150 ms at most), and the time
//    until the whole page is in the tab (laid out off the interface thread),
//  - the whole "Go!", from the button's click to the painted page.
// Then a 200 MB page through the worker against curl writing it to a file, in
// turns in the same run (target: at most 1.05 x curl, medians of at least 15
// turns), and "Go!" on it, once: the longest the interface thread was kept from a
// 10 ms timer while the page came and its beginning was shown (target: 50 ms at
// most), and the memory that took.
// Runs on the offscreen platform unless told otherwise, on the recording host, in a
// temporary folder. Usage: browser_bench [rounds]
#include "LoopbackHttpServer.h"
#include "base/session/DesktopSession.h"
#include "bench/support/WindowBench.h"
#include "browser/BrowserWindow.h"
#include "browser/PageView.h"
#include "data/artwork/ArtResources.h"
#include "platform/recording/RecordingHost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace browsertest;
using benchsupport::median;
using benchsupport::ms;
using benchsupport::waitFor;

namespace {
constexpr int kPageBytes = 1 << 20;

// A page of ordinary text: headings, paragraphs with links and emphasis, a table.
std::string megabytePage()
{
    std::string html = "<html><head><title>Bench</title></head><body>\n";
    for (int i = 0; html.size() < kPageBytes - 200; ++i) {
        html += "<h2>Section " + std::to_string(i) +
                "</h2>\n<p>Lorem ipsum dolor sit amet, <b>consectetur</b> "
                "adipiscing elit, sed do eiusmod tempor <a href=\"page" +
                std::to_string(i) +
                ".html\">incididunt</a> ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud "
                "exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat.</p>\n"
                "<table><tr><td>one</td><td>two</td><td>three</td></tr></table>\n";
    }
    html += "</body></html>";
    html.resize(kPageBytes - 14, ' ');
    html += "</body></html>";
    return html;
}

constexpr long long kLargePageBytes = 200'000'000;
constexpr int kTickMs = 10;

// The longest time between two ticks of a 10 ms timer while `run` goes on.
class TickWatch {
public:
    TickWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, ms(sinceTick_));
            sinceTick_.restart();
        });
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.start(kTickMs);
        sinceTick_.start();
    }
    double longestMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    double longest_ = 0;
};

long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

constexpr int kLargeDownloadTurns = 15;

// The milliseconds curl took to store `address` as `file`, or nothing when the file
// does not hold `bytes` after it.
std::optional<double> curlStores(const QString& address, const QString& file, qint64 bytes)
{
    QElapsedTimer t;
    t.start();
    const int curl = QProcess::execute("curl", {"-s", "-o", file, address});
    const double took = ms(t);
    return curl == 0 && QFile(file).size() == bytes ? std::optional(took) : std::nullopt;
}

// The same through the browser's worker, from the start to its reported end.
std::optional<double> workerStores(const QString& address, const QString& file, qint64 bytes)
{
    PageDownloader downloader;
    bool complete = false;
    QObject::connect(&downloader, &PageDownloader::finished,
                     [&](const PageRequest&, const DownloadResult& r) { complete = r.complete(); });
    QElapsedTimer t;
    t.start();
    downloader.start({address, file, "brambleden", {}});
    waitFor([&] { return !downloader.busy(); });
    const double took = ms(t);
    return complete && QFile(file).size() == bytes ? std::optional(took) : std::nullopt;
}

// The 200 MB page stored through the worker against curl storing it, turn by turn:
// both replace the file of their previous turn.
bool downloadALargePage(LoopbackHttpServer& server, int turns)
{
    server.route("/large.html", hugePage(kLargePageBytes));
    const QString address = QString::fromStdString(server.url("/large.html"));
    std::vector<double> curlMs, downloadMs;
    for (int turn = 0; turn < turns; ++turn) {
        const auto curl = curlStores(address, "curl-large.html", kLargePageBytes);
        const auto worker = workerStores(address, "worker-large.html", kLargePageBytes);
        if (!curl || !worker)
            return false;
        curlMs.push_back(*curl);
        downloadMs.push_back(*worker);
    }
    const double curl = median(curlMs), download = median(downloadMs);
    std::printf("\n%lld-byte page stored, %d turns, medians:\n", kLargePageBytes, turns);
    std::printf("curl -o (the program, same server):                %8.0f ms\n", curl);
    std::printf("download through the worker, flushed and synced:   %8.0f ms  (%.3f x curl; target <= 1.05)\n",
                download, download / curl);
    QFile::remove("curl-large.html");
    QFile::remove("worker-large.html");
    return true;
}

// "Go!" on a 200 MB page in a fresh tab, until its beginning is in the tab.
bool goOnALargePage(BrowserWindow& window, LoopbackHttpServer& server)
{
    server.route("/large.html", hugePage(kLargePageBytes));
    window.revealTab();
    window.tabBar()->setCurrentIndex(1);
    PageView* view = window.view(2);
    bool shown = false;
    QObject::connect(&window, &BrowserWindow::pageOpened, [&](int tab) { shown = tab == 2; });
    double idleLongest = 0; // the same timer with nothing else to do, for comparison
    {
        TickWatch idle;
        QElapsedTimer waited;
        waited.start();
        waitFor([&] { return waited.elapsed() > 3000; });
        idleLongest = idle.longestMs();
    }
    const long memoryBefore = peakMemoryMiB();
    window.addressField()->setText(QString::fromStdString(server.url("/large.html")));
    QElapsedTimer t;
    TickWatch ticks;
    t.start();
    window.goButton()->click();
    waitFor([&] { return !window.isDownloading(2); });
    const double downloaded = ms(t);
    waitFor([&] { return shown && view->isComplete(); });
    view->viewport()->grab();
    const double complete = ms(t);
    std::printf("\n\"Go!\" on a %lld-byte page, once:\n", kLargePageBytes);
    std::printf("stored:                                            %8.0f ms (%lld bytes in the file)\n", downloaded,
                static_cast<long long>(QFile("prova2.html").size()));
    std::printf("its beginning in the tab, every part laid out:     %8.0f ms (%d characters shown)\n", complete,
                view->document()->characterCount());
    std::printf("longest wait of the interface thread (10 ms timer): %8.2f ms  (target <= 50)\n", ticks.longestMs());
    std::printf("the same with nothing to do, 3 s before:           %8.2f ms\n", idleLongest);
    std::printf("peak memory: %ld MiB before, %ld MiB after\n", memoryBefore, peakMemoryMiB());
    return QFile("prova2.html").size() == kLargePageBytes && !view->document()->isEmpty();
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    initArtResources();

    LoopbackHttpServer server;
    const std::string body = megabytePage();
    server.route("/page.html", page(body));
    const QString address = QString::fromStdString(server.url("/page.html"));

    DesktopSession session(platform::makeRecordingHost(std::make_shared<platform::CallLog>()));
    benchsupport::NoOtherWindows directory;
    session.setWindows(directory);
    BrowserWindow window(session);
    window.show();
    PageView* view = window.view(1);

    std::vector<double> curlMs, downloadMs, showMs, wholeMs, goMs;
    for (int round = 0; round < rounds; ++round) {
        const auto curl = curlStores(address, "curl.html", kPageBytes);
        if (!curl) {
            std::fprintf(stderr, "curl failed\n");
            return 1;
        }
        curlMs.push_back(*curl);
        const auto worker = workerStores(address, "worker.html", kPageBytes);
        if (!worker) {
            std::fprintf(stderr, "download failed\n");
            return 1;
        }
        downloadMs.push_back(*worker);

        view->clear();
        bool opened = false;
        const auto connection = QObject::connect(&window, &BrowserWindow::pageOpened, [&] { opened = true; });
        QElapsedTimer t;
        t.start();
        window.openPage(1, "./worker.html");
        waitFor([&] { return opened; });
        QObject::disconnect(connection);
        view->viewport()->grab(); // a real paint of what the tab shows
        showMs.push_back(ms(t));
        waitFor([&] { return view->isComplete(); });
        wholeMs.push_back(ms(t));

        view->clear();
        window.addressField()->setText(address);
        t.restart();
        window.goButton()->click();
        waitFor([&] { return !window.isDownloading(1) && !view->document()->isEmpty(); });
        view->viewport()->grab(); // a real paint of what the tab shows
        goMs.push_back(ms(t));
        waitFor([&] { return view->isComplete(); });
        if (QFile("prova1.html").size() != kPageBytes || view->document()->isEmpty()) {
            std::fprintf(stderr, "Go! failed\n");
            return 1;
        }
    }

    const double curl = median(curlMs), download = median(downloadMs);
    std::printf("page: %d bytes from %s, %d rounds, medians\n", kPageBytes, qPrintable(address), rounds);
    std::printf("curl (the program, same server):                   %8.2f ms\n", curl);
    std::printf("download through the worker:                       %8.2f ms  (%.2f x curl; target <= 1.2)\n", download,
                download / curl);
    std::printf("show the page (read, lay out, paint its beginning): %8.2f ms  (target <= 150)\n", median(showMs));
    std::printf("the whole page in the tab:                         %8.2f ms\n", median(wholeMs));
    std::printf("\"Go!\" click to the page shown:                   %8.2f ms\n", median(goMs));
    if (!downloadALargePage(server, std::max(rounds, kLargeDownloadTurns))) {
        std::fprintf(stderr, "the large page's download failed\n");
        return 1;
    }
    if (!goOnALargePage(window, server)) {
        std::fprintf(stderr, "Go! on the large page failed\n");
        return 1;
    }
    return 0;
}

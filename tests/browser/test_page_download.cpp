// Fetching a page into a local file against a real HTTP server on the loopback
// address: the bytes as received, the previous file kept whenever a fetch fails,
// the time-outs, the schemes fetched, and the worker that keeps the caller free.
#include "tests/support/TestHelpers.h"
#include "LoopbackHttpServer.h"
#include "browser/PageDownload.h"
#include "browser/PageDownloader.h"
#include "browser/PageFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace browsertest;
using Status = DownloadResult::Status;
using namespace std::chrono_literals;

using testsupport::fileContents;
using testsupport::writeFile;

namespace {
// init() puts these bytes in the target file before each test, so a failed fetch is proved
// harmless by finding exactly them afterwards. They differ from the pages served here, so a stored
// page can't be mistaken for them.
const QByteArray kPrevious = "<html><body>the page before</body></html>";
// The first value limits connecting, the second how long an answer may stall. They differ so that
// a measured time tells which one ended a fetch: the connect test demands less than 1400 ms, which
// the 1500 ms limit could not give.
constexpr DownloadLimits kShortLimits{1000ms, 1500ms};

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

// The server and the folder live as long as the test object, so routes and recorded requests pile
// up from test to test. Checks on a request therefore look at the last one, and each test
// registers the routes it needs itself.
class PageDownloadTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer server_;
    QTemporaryDir dir_;
    // downloadPage() takes a cancel flag, and nothing here sets this one, so a direct fetch runs
    // to its own end. Cancelling is tested through PageDownloader instead.
    std::atomic<bool> notCancelled_{false};

    // The directory listings below compare against this file name literally, so a change here has
    // to be made there too.
    QString target() const { return dir_.filePath("prova1.html"); }
    // Fetches on the calling thread and returns only with the result, so a test can check the file
    // right after it. Tests that need signals or cancelling use PageDownloader instead.
    DownloadResult fetch(const QString& address, DownloadLimits limits = {})
    {
        return downloadPage({address, target(), "brambleden", limits}, notCancelled_);
    }

private slots:
    // Qt Test runs this before every data row as well as every plain test, so a page stored by one
    // row never serves as the previous page of the next.
    void init() { writeFile(target(), kPrevious); }

    void completedPagesAreStoredAsReceived_data()
    {
        // The reply column holds the whole answer as sent, headers included; the stored column
        // holds only what must end up in the file.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray exactly2048(2048, 'x');
        // The length is passed because the data begins with a zero byte, where a plain C string
        // would end. The 11 bytes are the ten written out plus the literal's closing zero, so the
        // body also ends in a zero byte.
        const QByteArray binary = QByteArray("\0\r\n\xff\xfe<p>\r\n", 11);
        auto ok = [](const QByteArray& body) { return QByteArray::fromStdString(page(body.toStdString()).bytes); };
        QTest::newRow("0 bytes") << ok({}) << QByteArray();
        QTest::newRow("exactly 2048 bytes") << ok(exactly2048) << exactly2048;
        QTest::newRow("2049 bytes") << ok(exactly2048 + 'y') << exactly2048 + 'y';
        QTest::newRow("bytes untouched") << ok(binary) << binary;
        // Two chunks of 3 and 2 bytes must join to "abcde"; the sizes and line ends around them
        // belong to the transfer and must not reach the file.
        QTest::newRow("chunked") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                               "3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n")
                                 << QByteArray("abcde");
        // With neither a length nor chunks, only the closing of the connection marks the end, so
        // here a close means success, unlike in the "/cut" row further down.
        QTest::newRow("no length, ends at close")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\nto the end") << QByteArray("to the end");
        // An HTTP error status doesn't fail the fetch: the body sent with it replaces the previous
        // page like any other.
        QTest::newRow("an error page is a page")
            << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone") << QByteArray("gone");
    }
    void completedPagesAreStoredAsReceived()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, stored);
        server_.route("/page", {reply.toStdString(), Reply::Ending::Close});
        const DownloadResult r = fetch(qs(server_.url("/page")));
        QCOMPARE(r.status, Status::Complete);
        QCOMPARE(fileContents(target()), stored);
        // The count covers the body as stored, without headers or chunk sizes: 5 for the chunked
        // row.
        QCOMPARE(r.bytes, stored.size());
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"prova1.html"}); // no temporary left
    }

    // A long page shows its first bytes of text whatever its markup, with no
    // character and no tag cut in two at the end.
    void theShownBeginningIsTheFirstBytesOfText_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("shownEnd");
        // The limit of 100 counts bytes of the file, tags included. The two tags and the heading
        // before the long run take 4 + 7 + 5 + 5 = 21 bytes, which leaves 79 letters.
        QTest::newRow("text long after the last tag")
            << "<h1>Heading</h1><pre>" + QByteArray(300, 'a') << "<pre>" + QString(100 - 21, 'a');
        // Each of these characters takes two bytes in UTF-8. After the 3 bytes of the tag 97
        // remain, enough for 48 characters; the odd byte left is half a character and must be
        // dropped.
        QTest::newRow("a character at the cut")
            << "<p>" + QByteArray("\xc3\xa9").repeated(100) << "<p>" + QString(QChar(0xe9)).repeated(48);
        // The tag and the letters fill 93 bytes, so the cut at 100 falls inside the link's opening
        // tag. That started tag must vanish whole and the text end at the last letter.
        QTest::newRow("a tag at the cut") << "<p>" + QByteArray(90, 'x') + "<a href=\"far.html\">link</a>"
                                          << "<p>" + QString(90, 'x');
    }
    void theShownBeginningIsTheFirstBytesOfText()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, shownEnd);
        writeFile(target(), page);
        const PageText shown = readPage(target(), 100);
        QVERIFY(!shown.whole);
        // Only the end is compared, because a notice stands before the page's own text. The
        // expected end begins with a tag, so one letter too many fails as surely as one too few.
        QVERIFY2(shown.html.endsWith(shownEnd), qPrintable(shown.html));
        QVERIFY(shown.html.startsWith("<p><b>This page is "));
    }

    void redirectsAreFollowed()
    {
        // The first hop names a bare path and the second a full address, so both forms of redirect
        // target are followed in one fetch.
        server_.route("/old", redirect("/middle"));
        server_.route("/middle", redirect(server_.url("/new")));
        server_.route("/new", page("<p>moved here</p>"));
        QCOMPARE(fetch(qs(server_.url("/old"))).status, Status::Complete);
        QCOMPARE(fileContents(target()), QByteArray("<p>moved here</p>"));
    }

    void theRequestCarriesTheAgentAndTheAddressAsTyped()
    {
        // The route is registered in its encoded form, because that is what must arrive: the space
        // typed in the address below has to be sent as %20, with the query left as it is.
        server_.route("/a%20b.html?q=1", page("spaced"));
        QCOMPARE(fetch(qs(server_.url("/a b.html?q=1"))).status, Status::Complete);
        const std::string head = server_.requests().back();
        QVERIFY2(head.starts_with("GET /a%20b.html?q=1 HTTP/1.1\r\n"), head.c_str());
        // The line breaks on both sides make this match a whole header line, so an agent with
        // anything added to it fails.
        QVERIFY2(head.find("\r\nUser-Agent: brambleden\r\n") != std::string::npos, head.c_str());
        QCOMPARE(fileContents(target()), QByteArray("spaced"));

        // Spaces around the address are no part of it.
        server_.route("/around", page("around"));
        QCOMPARE(fetch(" \t" + qs(server_.url("/around")) + "  ").status, Status::Complete);
        QVERIFY(server_.requests().back().starts_with("GET /around HTTP/1.1\r\n"));
        QCOMPARE(fileContents(target()), QByteArray("around"));
    }

    // Whatever way a fetch fails, the previous page stays and the reason names it.
    void failuresKeepThePreviousPage_data()
    {
        // An address starting with a slash is a route on the test server and gets the server's
        // address in front when the row runs; any other is fetched as written.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        QTest::newRow("closed mid-answer") << "/cut"
                                           << "Transferred a partial file";
        QTest::newRow("never answers") << "/silent"
                                       << "No answer for 1.5 seconds";
        QTest::newRow("refused") << "http://127.0.0.1:1/"
                                 << "Couldn't connect to server";
        QTest::newRow("redirect loop") << "/loop"
                                       << "Number of redirects hit maximum amount";
        // The first address is an ordinary http one, so the check on the typed address lets it
        // through. The refusal must come while following the redirect, which is why the reason
        // differs from the one for a typed file address.
        QTest::newRow("redirect to a file") << "/to-file"
                                            << "Unsupported protocol";
        QTest::newRow("bad address") << "http://"
                                     << "";
    }
    void failuresKeepThePreviousPage()
    {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        server_.route("/cut",
                      {"HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nonly the beginning", Reply::Ending::Close});
        server_.route("/silent", silence());
        server_.route("/loop", redirect("/loop"));
        server_.route("/to-file", redirect("file:///etc/hostname"));
        if (address.startsWith('/'))
            address = qs(server_.url(address.toStdString()));
        QElapsedTimer clock;
        clock.start();
        const DownloadResult r = fetch(address, kShortLimits);
        QCOMPARE(r.status, Status::AddressFailed);
        // The reason is compared as a prefix, so further detail may follow it, but a failure
        // without any reason is never accepted.
        QVERIFY2(r.reason.startsWith(reason) && !r.reason.isEmpty(), qPrintable(r.reason));
        QCOMPARE(fileContents(target()), kPrevious);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"prova1.html"});
        // Well above both short limits, this bound catches a fetch that ends by some longer
        // time-out instead of the limits passed in.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void aStalledAnswerEndsAfterTheStallLimitFromTheLastByte()
    {
        // Part of the answer arrives, then nothing: the limit counts from the last byte.
        server_.route("/stalls", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nsome", Reply::Ending::Hold});
        QElapsedTimer clock;
        clock.start();
        const DownloadResult r = fetch(qs(server_.url("/stalls")), kShortLimits);
        QCOMPARE(r.status, Status::AddressFailed);
        // The bound lies 100 ms under the stall limit to allow for timer tolerance, yet above the
        // 1000 ms connect limit, so an end caused by that one would fail here.
        QVERIFY(clock.elapsed() >= 1400);
        QVERIFY(clock.elapsed() < 4000);
        QCOMPARE(fileContents(target()), kPrevious);
    }

    // An answer that keeps coming, but slower than the slowest rate, ends once a
    // whole span has brought too little; one a little faster goes on.
    void aCrawlingAnswerFailsAsTooSlow()
    {
        server_.route("/crawls", tricklingPage(100ms)); // 10 bytes a second, for ever
        PageDownloader downloader;
        QSignalSpy finished(&downloader, &PageDownloader::finished);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(downloader.start({qs(server_.url("/crawls")), target(), "brambleden", kShortLimits}));
        QVERIFY(finished.wait(8000));
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
        const auto r = finished.at(0).at(1).value<DownloadResult>();
        QCOMPARE(r.status, Status::AddressFailed);
        // At 10 bytes a second a span of 1.5 seconds brings about 15 bytes, where 1 KiB a second
        // would need 1536. Bytes do keep arriving, so the reason must be the rate and not "No
        // answer".
        QCOMPARE(r.reason, QString("Too slow: less than 1 KiB a second for 1.5 seconds"));
        QCOMPARE(fileContents(target()), kPrevious);
        QTRY_COMPARE(server_.flowing(), 0); // the connection is given up

        // Faster than the slowest rate: the answer is waited for to its end.
        Reply steady = tricklingPage(100ms);
        steady.bytes = "HTTP/1.1 200 OK\r\nContent-Length: 6000\r\n\r\n";
        // 200 bytes every 100 ms make 6000 bytes in about 3 seconds. That is several times the
        // 1000 ms span set below, and each span brings about 2000 bytes against the 1024 required,
        // so the rate is tested more than once.
        steady.flow = std::string(200, 's'); // 2000 bytes a second
        steady.flowBytes = 6000;
        server_.route("/steady", steady);
        QCOMPARE(fetch(qs(server_.url("/steady")), {1000ms, 1000ms, 1024}).status, Status::Complete);
        QCOMPARE(fileContents(target()), QByteArray(6000, 's'));
    }

    // Past the largest page the transfer stops, whatever the answer says of its
    // length, and the previous page stays; a page of just that size is stored.
    void aPageLargerThanTheLargestStoredStops_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("stored");
        QTest::newRow("endless") << "/endless" << false;
        QTest::newRow("one byte too many") << "/over" << false;
        QTest::newRow("just the largest") << "/largest" << true;
    }
    void aPageLargerThanTheLargestStoredStops()
    {
        QFETCH(QString, route);
        QFETCH(bool, stored);
        // 3 << 20 is 3145728 bytes, the 3 MiB named in the expected reason. The "/over" route
        // sends one byte more and "/largest" exactly this many.
        constexpr qint64 kLargest = 3 << 20;
        server_.route("/endless", endlessPage());
        server_.route("/over", hugePage(kLargest + 1));
        server_.route("/largest", hugePage(kLargest));
        DownloadLimits limits;
        limits.largestPage = kLargest;
        const DownloadResult r = fetch(qs(server_.url(route.toStdString())), limits);
        // The server must stop sending before the results are checked, which shows that an endless
        // answer is really cut off and not left running behind a returned result.
        QTRY_COMPARE(server_.flowing(), 0);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"prova1.html"});
        if (stored) {
            QCOMPARE(r.status, Status::Complete);
            QCOMPARE(QFileInfo(target()).size(), kLargest);
            return;
        }
        QCOMPARE(r.status, Status::AddressFailed);
        QCOMPARE(r.reason,
                 QString("The page is larger than 3 MiB, the most the browser stores; the page before it is kept"));
        QCOMPARE(fileContents(target()), kPrevious);
        // The test lowers the limit to stay quick; this line pins the real one, 256 << 20 or
        // 268435456 bytes.
        QCOMPARE(kLargestStoredPage, qint64(256) << 20);
    }

    // A disk that fills up (here a file-size limit) fails the download, also when
    // only the last bytes held back until the end no longer fit: the page before it
    // stays, with no temporary file beside it.
    void aFullDiskFailsTheDownloadAndKeepsThePreviousPage_data()
    {
        QTest::addColumn<qint64>("pageBytes");
        // The size limit is half the page: 500 bytes for this row and 100000 for the next. The
        // small page is meant to meet the limit only when held-back bytes are written out at the
        // end, the large one during the transfer.
        QTest::newRow("at the last bytes") << qint64(1000);
        QTest::newRow("midway") << qint64(200'000);
    }
    void aFullDiskFailsTheDownloadAndKeepsThePreviousPage()
    {
        QFETCH(qint64, pageBytes);
        server_.route("/page", hugePage(pageBytes));
        DownloadResult r;
        {
            // The inner block confines the limit to the fetch, so it no longer applies when the
            // checks run or when later tests write their files.
            const testsupport::FileSizeLimit full(pageBytes / 2);
            r = fetch(qs(server_.url("/page")));
        }
        QCOMPARE(r.status, Status::LocalFileFailed);
        QCOMPARE(r.reason, "Unable to write file \"" + target() + "\"");
        QCOMPARE(fileContents(target()), kPrevious);
        // Hidden files are listed too, so a temporary file with a leading dot would not go
        // unnoticed.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"prova1.html"});
    }

    // A cancelled download frees the downloader at once and never reports; the
    // next one starts only after its transfer has ended, and completes.
    void aCancelledDownloadEndsAndTheNextOneRuns()
    {
        server_.route("/crawls", tricklingPage(100ms));
        server_.route("/next", page("<p>the next page</p>"));
        PageDownloader downloader;
        QSignalSpy finished(&downloader, &PageDownloader::finished);
        QVERIFY(downloader.start({qs(server_.url("/crawls")), target(), "brambleden", {}}));
        // Waiting until the server is sending makes sure that cancel() meets a running transfer
        // and not one that has yet to connect.
        QTRY_COMPARE(server_.flowing(), 1);
        downloader.cancel();
        // The downloader counts as free straight after cancel(), even if the old transfer is still
        // winding down, so the start() below must be accepted without any waiting in between.
        QVERIFY(!downloader.busy());
        QVERIFY(downloader.start({qs(server_.url("/next")), target(), "brambleden", {}}));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.size(), 1);
        // The signal carries the request first and the result second. Together with the count of
        // one, the address proves that the report belongs to the second download and that the
        // cancelled one stayed silent.
        QCOMPARE(finished.at(0).at(0).value<PageRequest>().address, qs(server_.url("/next")));
        QCOMPARE(fileContents(target()), QByteArray("<p>the next page</p>"));
        QTRY_COMPARE(server_.flowing(), 0);
    }

    void aServerThatNeverAcceptsHitsTheConnectLimit()
    {
        // A listener that is never served: once its backlog is full, further
        // connections wait for good.
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so the system picks a free one; getsockname()
        // then reads it back for the fillers and for the fetch.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(listener, 0) == 0);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
        std::vector<int> fillers;
        // Linux still queues a connection with a backlog of 0, so several are opened to be sure
        // that the queue is full before the fetch tries to connect.
        for (int i = 0; i < 3; ++i) {
            fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            // Not blocking: it goes on in the listener's backlog while connect() says EINPROGRESS.
            static_cast<void>(::connect(fillers.back(), reinterpret_cast<sockaddr*>(&a), sizeof a));
        }
        QElapsedTimer clock;
        clock.start();
        const DownloadResult r = fetch(QStringLiteral("http://127.0.0.1:%1/").arg(ntohs(a.sin_port)), kShortLimits);
        // The time is taken before the sockets are closed, and they are closed before any check,
        // because a failing check returns from the function at once and would leave them open.
        const qint64 took = clock.elapsed();
        for (int fd : fillers)
            ::close(fd);
        ::close(listener);
        QCOMPARE(r.status, Status::AddressFailed);
        QVERIFY2(r.reason.startsWith("Timeout was reached"), qPrintable(r.reason));
        // The window surrounds the 1000 ms connect limit and ends below the 1500 ms stall limit,
        // so only the connect limit can satisfy it.
        QVERIFY2(took >= 900 && took < 1400, qPrintable(QString::number(took)));
        QCOMPARE(fileContents(target()), kPrevious);
    }

    void onlyWebAndFtpAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("http") << "http://x" << true;
        QTest::newRow("HTTPS") << "HTTPS://x" << true;
        QTest::newRow("ftp") << "ftp://x/file" << true;
        QTest::newRow("file") << "file:///etc/hostname" << false;
        QTest::newRow("no scheme") << "www.example.com" << false;
        QTest::newRow("spaces around") << " http://x  " << true;
        QTest::newRow("space in the scheme") << "ht tp://x" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dict") << "dict://127.0.0.1/" << false;
    }
    void onlyWebAndFtpAddressesAreFetched()
    {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        QCOMPARE(isFetchableAddress(address), fetched);
        // Accepted addresses are judged by the predicate alone and never fetched, so the test
        // needs no host named "x" and no outside network. Rejected ones go on through the fetch,
        // which must apply the same rule itself.
        if (fetched)
            return;
        const DownloadResult r = fetch(address);
        QCOMPARE(r.status, Status::AddressFailed);
        QCOMPARE(r.reason, QString("Only http, https and ftp addresses can be opened"));
        QCOMPARE(fileContents(target()), kPrevious);
    }

    void anUncreatableFileIsALocalFailure()
    {
        server_.route("/page", page("x"));
        const QString nowhere = dir_.filePath("no/such/folder/prova2.html");
        // This calls downloadPage() directly because fetch() always stores to target(). The page
        // itself is available, so the missing folder is the only cause of failure, and the status
        // must blame the local file and not the address.
        const DownloadResult r = downloadPage({qs(server_.url("/page")), nowhere, "brambleden", {}}, notCancelled_);
        QCOMPARE(r.status, Status::LocalFileFailed);
        QCOMPARE(r.reason, QString("Unable to create file \"%1\"").arg(nowhere));
    }

    // The worker: the caller's event loop runs meanwhile, one download at a time, and
    // the end is reported on the caller's thread.
    void theDownloaderWorksOffTheCallersThread()
    {
        // Four of ten promised bytes arrive and the connection stays open, so the download lasts
        // until the 1.5 second stall limit. That leaves time to check the busy state and to count
        // ticks.
        server_.route("/slow", {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", Reply::Ending::Hold});
        PageDownloader downloader;
        QSignalSpy finished(&downloader, &PageDownloader::finished);
        QThread* reportedOn = nullptr;
        connect(&downloader, &PageDownloader::finished, this, [&] { reportedOn = QThread::currentThread(); });
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(50);
        QVERIFY(downloader.start({qs(server_.url("/slow")), target(), "brambleden", kShortLimits}));
        QVERIFY(downloader.busy());
        // A start while one download is running is refused, not queued. The last recorded request
        // is checked below to be "/slow", so the refused address never reached the server.
        QVERIFY(!downloader.start({qs(server_.url("/other")), target(), "brambleden", kShortLimits}));
        QVERIFY(finished.wait(5000));
        // About 1.5 seconds at 50 ms a tick allow some 30 ticks. Asking for 10 tolerates a slow
        // machine, while a blocked event loop would give almost none.
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QVERIFY(!downloader.busy());
        QCOMPARE(reportedOn, QThread::currentThread());
        QCOMPARE(finished.at(0).at(1).value<DownloadResult>().status, Status::AddressFailed);
        QCOMPARE(server_.requests().back().find("GET /slow "), 0u);
        QCOMPARE(fileContents(target()), kPrevious);
    }

    void destroyingTheDownloaderEndsATransferAtOnce()
    {
        server_.route("/silent", silence());
        QElapsedTimer clock;
        {
            PageDownloader downloader;
            downloader.start({qs(server_.url("/silent")), target(), "brambleden", {}});
            // This gives the transfer time to get under way, so that the destructor has a live
            // connection to end.
            QTest::qWait(200);
            // Started as the last step of the block, the clock measures only the destructor. The
            // request uses the default limits and not the short ones, so a quick end is not owed
            // to kShortLimits.
            clock.start();
        }
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fileContents(target()), kPrevious);
    }
};

// Runs the tests under a QCoreApplication: the spies, timers and waits get the event loop they
// need, and no display is required.
QTEST_GUILESS_MAIN(PageDownloadTest)
#include "test_page_download.moc"

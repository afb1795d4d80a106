// The longest the interface thread is kept from its event loop (a 10 ms timer's
// longest gap, target: 50 ms at most) while the browser shows pages that are hard
// to lay out, each from "Go!" or a link in a fresh tab, until the whole page is
// in the view: one 2 MB line without a break, the same in <pre>, a large local
// file of zero bytes, an empty one, a compressed answer shown as it came, deeply
// nested markup of several kinds, a table of 50 000 rows, a page of large local
// pictures, and an ordinary page as long as is shown. Then the time the window
// takes to go while a page is still being made ready (target: a second at most).
// Runs on the offscreen platform unless told otherwise, on the recording host, in
// a temporary folder. Usage: page_stall_bench [name part]
#include "LoopbackHttpServer.h"
#include "base/session/DesktopSession.h"
#include "bench/support/StallMeter.h"
#include "bench/support/WindowBench.h"
#include "browser/BrowserWindow.h"
#include "browser/PageView.h"
#include "data/artwork/ArtResources.h"
#include "platform/recording/RecordingHost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>

using namespace browsertest;
using benchsupport::ms;
using benchsupport::StallMeter;

namespace {
constexpr int kLongLineChars = 2'000'000;
constexpr int kNestingDepth = 100'000;
constexpr int kTableRows = 50'000;
constexpr int kPictureCount = 6;
const QSize kPictureSize(4000, 3000);
constexpr qint64 kZeroFileBytes = qint64(1) << 30;
constexpr qint64 kCompressedPageBytes = 8 << 20;
constexpr int kGiveUpMs = 180'000;

void write(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

QByteArray repeated(const QByteArray& piece, int times)
{
    return piece.repeated(times);
}

QByteArray nested(const QByteArray& open, const QByteArray& close)
{
    return "<html><body>" + repeated(open, kNestingDepth) + "deep inside" + repeated(close, kNestingDepth) +
           "</body></html>";
}

QByteArray tablePage()
{
    QByteArray html = "<html><body><table border=\"1\">";
    for (int row = 0; row < kTableRows; ++row)
        html += "<tr><td>" + QByteArray::number(row) + "</td><td>a cell</td><td>another cell</td></tr>";
    return html + "</table></body></html>";
}

// Pictures drawn here: gradients with a grid, large enough to take long to decode.
QByteArray picturePage()
{
    QByteArray html = "<html><body>";
    for (int i = 0; i < kPictureCount; ++i) {
        QImage picture(kPictureSize, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QLinearGradient(0, 0, kPictureSize.width(), kPictureSize.height()));
        for (int x = 0; x < kPictureSize.width(); x += 40)
            painter.drawLine(x, 0, kPictureSize.width() - x, kPictureSize.height());
        painter.end();
        const QString name = QStringLiteral("picture%1.png").arg(i);
        picture.save(name);
        html += i % 2 ? "<p><img src=\"" + name.toUtf8() + "\" width=\"400\" height=\"300\"></p>"
                      : "<p><img src=\"" + name.toUtf8() + "\"></p>";
    }
    return html + "</body></html>";
}

// Paragraphs with some emphasis and links, as far as the shown part goes.
QByteArray ordinaryPage()
{
    QByteArray page = "<html><body>";
    for (int i = 0; page.size() < (2 << 20); ++i)
        page += "<p>Paragraph " + QByteArray::number(i) +
                " of an <b>ordinary</b> page, with <a href=\"next.html\">a link</a> and some words.</p>\n";
    return page;
}

// An ordinary page of several megabytes, gzip-compressed as a server sends it
// with "Content-Encoding: gzip".
QByteArray compressedPage()
{
    QByteArray page = "<html><body>";
    std::minstd_rand words(3);
    while (page.size() < kCompressedPageBytes)
        page += "<p>Paragraph " + QByteArray::number(static_cast<int>(words())) + " of a long page.</p>\n";
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    gzip.write(page);
    gzip.closeWriteChannel();
    gzip.waitForFinished(-1);
    return gzip.readAllStandardOutput();
}

struct Kind {
    const char* name;
    // Makes the page: a local file to follow a link to, or a reply for "Go!".
    std::function<QString()> localFile;
    std::function<QByteArray()> answer;
};

std::vector<Kind> kinds()
{
    auto file = [](const char* name, const std::function<QByteArray()>& bytes) {
        return [name, bytes] {
            write(QString::fromLatin1(name), bytes());
            return QString::fromLatin1(name);
        };
    };
    return {
        {"one 2 MB line without a break", file("line.html", [] { return "<p>" + repeated("x", kLongLineChars); }), {}},
        {"one 2 MB line in <pre>", file("pre.html", [] { return "<pre>" + repeated("y", kLongLineChars); }), {}},
        {"a 1 GiB local file of zero bytes",
         [] {
             QFile zeros(QStringLiteral("zeros.bin"));
             zeros.open(QIODevice::WriteOnly);
             zeros.resize(kZeroFileBytes);
             return zeros.fileName();
         },
         {}},
        {"an empty local file", file("empty.html", [] { return QByteArray(); }), {}},
        {"an ordinary page of 2 MiB", file("ordinary.html", ordinaryPage), {}},
        {"a compressed answer", {}, compressedPage},
        {"100 000 nested <div>", file("divs.html", [] { return nested("<div>", "</div>"); }), {}},
        {"100 000 nested <table>",
         file("tables.html", [] { return nested("<table><tr><td>", "</td></tr></table>"); }),
         {}},
        {"100 000 nested <ul><li>", file("lists.html", [] { return nested("<ul><li>", "</li></ul>"); }), {}},
        {"100 000 nested <b>, never closed", file("bolds.html", [] { return nested("<b>", ""); }), {}},
        {"a table of 50 000 rows", file("table.html", tablePage), {}},
        {"6 pictures of 4000 x 3000", file("pictures.html", picturePage), {}},
    };
}

struct Seen {
    double longestMs = 0;
    double completeMs = 0;
    bool complete = false;
};

// Shows `kind` in tab 1 and waits for the whole page, or gives up.
Seen show(BrowserWindow& window, LoopbackHttpServer& server, const Kind& kind)
{
    PageView* view = window.view(1);
    view->showPage(QString()); // the tab starts empty
    benchsupport::waitFor([&] { return view->isComplete(); });
    QString file;
    if (kind.localFile)
        file = kind.localFile();
    else
        server.route("/answer", {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: gzip\r\n"
                                 "Connection: close\r\n\r\n" +
                                 kind.answer().toStdString()});
    bool opened = false;
    const auto connection = QObject::connect(&window, &BrowserWindow::pageOpened, [&] { opened = true; });
    QElapsedTimer clock;
    StallMeter stalls;
    clock.start();
    if (kind.localFile) {
        window.openPage(1, file);
    } else {
        window.addressField()->setText(QString::fromStdString(server.url("/answer")));
        window.goButton()->click();
    }
    benchsupport::waitFor([&] { return (opened && view->isComplete()) || clock.elapsed() > kGiveUpMs; });
    view->viewport()->grab(); // a real paint of what the tab shows
    QObject::disconnect(connection);
    return {stalls.longestMs(), ms(clock), opened && view->isComplete()};
}

// Deletes a window whose page is still being made ready, and says how long that took.
double quitWhileBusy(DesktopSession& session, const QString& file)
{
    auto window = std::make_unique<BrowserWindow>(session);
    window->show();
    window->openPage(1, file);
    QElapsedTimer clock;
    clock.start();
    benchsupport::waitFor([&] { return clock.elapsed() > 300; }); // the work has begun
    clock.restart();
    window.reset();
    return ms(clock);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    initArtResources();
    LoopbackHttpServer server;
    DesktopSession session(platform::makeRecordingHost(std::make_shared<platform::CallLog>()));
    benchsupport::NoOtherWindows directory;
    session.setWindows(directory);

    bool allWithin = true;
    {
        BrowserWindow window(session);
        window.show();
        std::printf("%-36s %14s %16s\n", "page", "longest stall", "whole page in");
        for (const Kind& kind : kinds()) {
            if (!QString::fromLatin1(kind.name).contains(only))
                continue;
            const Seen seen = show(window, server, kind);
            allWithin = allWithin && seen.complete && seen.longestMs <= 50;
            std::printf("%-36s %11.1f ms %13.0f ms%s\n", kind.name, seen.longestMs, seen.completeMs,
                        seen.complete ? "" : "  (not complete: gave up)");
            std::fflush(stdout);
        }
    }
    std::printf("(target: every stall <= 50 ms)\n");
    if (only.isEmpty() || QStringLiteral("quit").contains(only)) {
        write(QStringLiteral("ordinary.html"), ordinaryPage());
        const double quitMs = quitWhileBusy(session, QStringLiteral("ordinary.html"));
        std::printf("the window goes while a 2 MiB page is made ready: %.0f ms (target <= 1000)\n", quitMs);
        allWithin = allWithin && quitMs <= 1000;
    }
    return allWithin ? 0 : 1;
}

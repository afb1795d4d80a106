// Resident memory of the whole desktop over a long session: the desktop with the
// native host on a private 1280x1024 Xvfb, in this process, working in a copy of
// the program folder. Each round shows and hides every framed window and every
// menu, shows all four desktops (wallpaper and icon backgrounds), and every second
// round, the first included, the browser shows one more page from a loopback
// server. Prints the resident memory at start, once every framed window has been
// opened and closed, after each round, and how much it grew after the first round. Run it by hand: memory_soak_bench
// [rounds] (200 by default)
#include "LoopbackHttpServer.h"
#include "app/Desktop.h"
#include "app/Allocator.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "bench/support/ProgramOnXvfb.h"
#include "bench/support/Processes.h"
#include "browser/BrowserWindow.h"
#include "data/artwork/ArtResources.h"
#include "platform/Host.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
constexpr int kDefaultRounds = 200;
constexpr int kPages = 100;
constexpr int kSettleMs = 1000;    // after start, as the start-up comparison waits
constexpr int kPageWaitMs = 10000; // a page from the loopback server comes at once

double residentMB()
{
    return benchsupport::rssKiB(getpid()) / 1024.0;
}

// A page of its own for each round that shows one, with a little of everything a
// page has: headings, paragraphs, a list and a table.
std::string pageBody(int n)
{
    std::string body = "<html><head><title>Page " + std::to_string(n) + "</title></head><body><h1>Page " +
                       std::to_string(n) + "</h1><ul>";
    for (int i = 0; i < 20; ++i)
        body += "<li>Entry " + std::to_string(i) + " of page " + std::to_string(n) + "</li>";
    body += "</ul><table>";
    for (int i = 0; i < 10; ++i)
        body += "<tr><td>" + std::to_string(i) + "</td><td>cell</td></tr>";
    body += "</table><p>" + std::string(2000, 'x') + "</p></body></html>";
    return body;
}

// Shows and hides a window, letting it be painted in between.
void openAndClose(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) // measured all the same, but said
        std::fprintf(stderr, "memory_soak_bench: %s was not shown in time\n", qPrintable(window.objectName()));
    QCoreApplication::processEvents();
    window.hide();
    QCoreApplication::processEvents();
}

bool showPage(BrowserWindow& browser, const std::string& url)
{
    QSignalSpy opened(&browser, &BrowserWindow::pageOpened);
    browser.addressField()->setText(QString::fromStdString(url));
    QTest::mouseClick(browser.goButton(), Qt::LeftButton);
    return opened.wait(kPageWaitMs);
}
} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
    setUpAllocator(); // as the program does
    const benchsupport::ProgramOnXvfb program;
    if (!program.ok())
        return 1;
    setenv("XDG_CONFIG_HOME", program.scratchPath("config").toLocal8Bit().constData(), 1);
    QDir::setCurrent(program.folder());

    browsertest::LoopbackHttpServer server;
    for (int n = 0; n < kPages; ++n)
        server.route("/page" + std::to_string(n), browsertest::page(pageBody(n)));

    QApplication app(argc, argv);
    initArtResources();
    int failures = 0;
    setErrorBoxSink([&failures](const QString& text, ErrorBoxPlace) {
        if (failures++ == 0)
            std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    });
    Desktop desktop(platform::makeNativeHost(), PlaceMap::programFolder());
    desktop.start();
    desktop.finishStart();
    QTest::qWait(kSettleMs);
    const double atStart = residentMB();
    std::printf("resident at start: %.1f MB\n", atStart);

    auto& browser = static_cast<BrowserWindow&>(desktop.window(WindowId::Browser));
    int pagesShown = 0;
    double afterWindows = 0, firstRound = 0, highest = 0, last = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (int id = 0; id < kFramedWindowCount; ++id)
            openAndClose(desktop.window(static_cast<WindowId>(id)));
        if (round == 1)
            afterWindows = residentMB();
        for (int id = 0; id < kMenuCount; ++id)
            openAndClose(desktop.menu(static_cast<MenuId>(id)));
        for (int k = 1; k <= 4; ++k) {
            QTest::mouseClick(desktop.bottomPanel().desktopButton(k), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        if (round % 2 == 1 && pagesShown < kPages) {
            browser.show();
            if (!showPage(browser, server.url("/page" + std::to_string(pagesShown))))
                std::fprintf(stderr, "round %d: page %d was not shown\n", round, pagesShown);
            ++pagesShown;
            browser.hide();
        }
        QCoreApplication::processEvents();
        last = residentMB();
        if (round == 1)
            firstRound = last;
        highest = std::max(highest, last);
        std::printf("round %d: %.1f MB\n", round, last);
        std::fflush(stdout);
    }
    std::printf("resident at start %.1f MB; after every framed window opened and closed once %.1f MB\n", atStart,
                afterWindows);
    std::printf("%d rounds, %d pages shown: last %.1f MB, highest %.1f MB, growth after the first round %+.1f MB\n",
                rounds, pagesShown, last, highest, last - firstRound);
    if (failures > 0)
        std::printf("%d error boxes (the first is on the error output)\n", failures);
    return 0;
}

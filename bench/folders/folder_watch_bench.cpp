// What following a folder on disk costs while another program changes it fast:
// a second thread makes 10,000 files in about a second (then removes them as fast)
// in a folder a shown window follows, and the window lists the folder again each
// time its watch says so, as a folder window does. Printed: how many listings
// that took, their time in all and the longest, the interface thread's processor
// time over the storm, its longest wait for a 1 ms timer, and how soon after the
// last change the listing showed the folder as it ended; then the same figures
// with the folder not followed.
// Usage: folder_watch_bench [files]
#include "folders/model/FolderScan.h"
#include "folders/model/IconGrid.h"
#include "folders/view/FolderWatch.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {
constexpr int kDefaultFiles = 10000;
constexpr auto kStormLength = std::chrono::seconds(1);
constexpr int kCheckMs = 5;

double threadCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Makes `files` files, or removes them, spread evenly over the storm's length.
void storm(const QString& folder, int files, bool make)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < files; ++i) {
        const QString path = folder + QStringLiteral("file%1.txt").arg(i);
        if (make) {
            QFile file(path);
            (void)file.open(QIODevice::WriteOnly);
        } else {
            QFile::remove(path);
        }
        std::this_thread::sleep_until(start + std::chrono::microseconds(kStormLength) * (i + 1) / files);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultFiles;
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');

    QWidget window;
    window.show();
    IconGrid grid(kFolderGrid, {396, 300}, [](const QString& text) { return 7 * int(text.size()); });
    int listings = 0;
    qint64 listingNs = 0;
    qint64 longestListingNs = 0;
    FolderWatch watch(window, [&] {
        QElapsedTimer timer;
        timer.start();
        scanFolder(grid, folder);
        const qint64 took = timer.nsecsElapsed();
        listingNs += took;
        longestListingNs = std::max(longestListingNs, took);
        ++listings;
        return true;
    });
    watch.follow({folder});

    // The third round follows nothing: the processor time the storm costs the
    // interface thread without a watch (its timers alone).
    for (const int round : {0, 1, 2}) {
        const bool make = round != 1;
        const bool followed = round < 2;
        if (!followed) {
            watch.follow({});
            storm(folder, files, false);
        }
        listings = 0;
        listingNs = longestListingNs = 0;
        std::atomic<bool> done = false;
        QElapsedTimer sinceEnd;
        std::thread changer([&] {
            storm(folder, files, make);
            done = true;
        });
        const double cpuBefore = threadCpuMs();
        QElapsedTimer beat;
        qint64 longestWaitNs = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longestWaitNs = std::max(longestWaitNs, beat.nsecsElapsed());
            beat.restart();
        });
        beat.start();
        ticks.start(1);
        const int wanted = make ? files : 0;
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (!done)
                return;
            if (!sinceEnd.isValid())
                sinceEnd.start();
            if (!followed || grid.count() == wanted)
                loop.quit();
        });
        check.start(kCheckMs);
        loop.exec();
        const qint64 caughtUpMs = sinceEnd.elapsed();
        ticks.stop();
        changer.join();
        const double cpu = threadCpuMs() - cpuBefore;
        std::printf("%s%s %d files in %lld ms: %d listings, %.1f ms listing in all, longest %.1f ms; "
                    "interface thread %.0f ms of processor time, longest wait %.1f ms; "
                    "caught up %lld ms after the last change\n",
                    followed ? "" : "not followed: ", make ? "made" : "removed", files,
                    static_cast<long long>(kStormLength.count()) * 1000, listings, listingNs / 1e6,
                    longestListingNs / 1e6, cpu, longestWaitNs / 1e6, static_cast<long long>(caughtUpMs));
    }
    return 0;
}

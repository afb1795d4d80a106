// Figures for the folder view's logic, with captions measured as the windows measure them, for
// folders of 1,000, 10,000 and 100,000 files, so the growth shows:
//  - listing the folder, names not measured before and again
//    (targets: 5 ms for 1,000 files, 100 ms for 100,000), beside the floor: reading
//    the names alone from the file system, in the same run,
//  - paging to the last row at once (End), and one "Next >" from there
//    (target: 5 ms at 100,000 files),
//  - one pointer move over the held grip, resizing the window and placing every
//    pair again (targets: 2 ms at 1,000 files, 5 ms at 100,000),
//  - making the pairs of seven folder windows over the 1,000 files.
// Each figure is a median of wall-clock times over `rounds` rounds (50 unless told;
// the listings of the big folders at least 15), with the process's CPU time beside
// the listings': on a machine shared with other work the CPU time is the fairer one.
// Each figure is also given per entry, which stays level where the cost grows
// linearly. Captions shaped whole, as before the table of advances, are measured
// three times only: they show what the table saves.
// Runs on the offscreen platform unless told otherwise.
// Usage: folder_model_bench [rounds]
#include "folders/model/FolderNavigator.h"
#include "folders/view/IconView.h"
#include "platform/FolderEntries.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFolderWindows = 7;
constexpr int kLeastListingRounds = 15;
constexpr QSize kDesignSize{396, 300};

struct Figure {
    double wallMs;
    double cpuMs;
};

Figure median(int rounds, const std::function<void()>& work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        work();
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

double medianMs(int rounds, const std::function<void()>& work)
{
    return median(rounds, work).wallMs;
}

bool makeFiles(const QString& root, int files)
{
    for (int i = 0; i < files; ++i) {
        QFile file(root + QStringLiteral("document %1.txt").arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

struct Measures {
    CaptionMeasure font;    // the whole caption with the font every time, as before the table of advances
    CaptionMeasure windows; // what the windows use; made once for the whole run, as the windows share it
};

// The figures for one folder of `files` files; false when the files cannot be made.
bool benchFolder(int files, int rounds, const Measures& measures)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    if (!makeFiles(root, files))
        return false;
    // Fewer rounds for the big folders, but enough for a fair median.
    const int listRounds = std::max(std::min(rounds, kLeastListingRounds), rounds * 1000 / files);

    const std::string folder = QFile::encodeName(root).toStdString();
    const Figure namesRead = median(listRounds, [&] {
        int names = 0;
        platform::forEachEntryName(folder, [&](const char*) { ++names; });
    });
    const Figure fontList = median(3, [&] { FolderNavigator fresh(root, kDesignSize, measures.font); });
    const Figure firstList = median(listRounds, [&] { FolderNavigator fresh(root, kDesignSize, measures.windows); });
    FolderNavigator listing(root, kDesignSize, measures.windows);
    const Figure list = median(listRounds, [&] { listing.list(); });

    IconGrid& grid = listing.grid();
    const double lastRowMs = medianMs(rounds, [&] {
        grid.firstRow();
        grid.lastRow();
    });
    const double nextMs = medianMs(rounds, [&] { grid.nextRow(); });

    bool wide = false;
    const double gripMs = medianMs(rounds, [&] {
        wide = !wide;
        grid.gripMoved(QSize(wide ? 800 : 396, 300));
    });

    const auto perEntryNs = [files](double ms) { return ms * 1e6 / files; };
    std::printf("%6d files: listing %8.3f ms (CPU %8.3f), again %8.3f ms (CPU %8.3f); names read alone %8.3f ms "
                "(CPU %8.3f); each caption shaped whole: %8.3f ms (CPU %8.3f)\n",
                files, firstList.wallMs, firstList.cpuMs, list.wallMs, list.cpuMs, namesRead.wallMs, namesRead.cpuMs,
                fontList.wallMs, fontList.cpuMs);
    std::printf("%6d files: last row at once %6.3f ms, Next > %6.3f ms, grip move %6.3f ms\n", files, lastRowMs, nextMs,
                gripMs);
    std::printf("%6d files, per entry: listing %5.0f ns (names read alone %5.0f ns), last row %5.1f ns, Next > %5.1f "
                "ns, grip move %5.1f ns\n",
                files, perEntryNs(firstList.wallMs), perEntryNs(namesRead.wallMs), perEntryNs(lastRowMs),
                perEntryNs(nextMs), perEntryNs(gripMs));
    return true;
}

double folderWindowsMs(const Measures& measures)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    if (!makeFiles(root, 1000))
        return -1;
    std::vector<std::unique_ptr<FolderNavigator>> windows;
    return medianMs(1, [&] {
        for (int i = 0; i < kFolderWindows; ++i)
            windows.push_back(std::make_unique<FolderNavigator>(root, kDesignSize, measures.windows));
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    Measures measures;
    measures.font = [metrics = QFontMetrics(captionFont())](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
    measures.windows = newCaptionMeasure();

    std::printf("medians of %d rounds (listing: fewer for the big folders, at least %d); targets at 100,000 files: "
                "listing 100 ms, last row 5 ms, grip move 5 ms\n",
                rounds, std::min(rounds, kLeastListingRounds));
    for (const int files : {1000, 10000, 100000})
        if (!benchFolder(files, rounds, measures))
            return 1;
    std::printf("%d folder windows made and listed over 1,000 files: %.3f ms, %zu bytes per pair record\n",
                kFolderWindows, folderWindowsMs(measures), sizeof(IconPair));
    return 0;
}

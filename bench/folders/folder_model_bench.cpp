// Figures for the folder view's logic, with captions measured by the real font:
//  - listing a folder of 1,000 files (target: 5 ms at most),
//  - one pointer move over the grip re-placing 1,001 pairs (target: 2 ms at most),
//  - making the pairs of seven folder windows over that folder.
// Runs on the offscreen platform unless told otherwise.
// Usage: folder_model_bench [rounds]
#include "folders/model/FolderListing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int FILES = 1000;
constexpr int FOLDER_WINDOWS = 7;

double medianMs(int rounds, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    for (int i = 0; i < FILES; ++i) {
        QFile file(root + QStringLiteral("document %1.txt").arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }
    const QFontMetrics metrics(QGuiApplication::font());
    const CaptionMeasure fontMeasure = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    const CaptionMeasure measure = rememberingMeasure(fontMeasure);
    FileClipboard clipboard;
    AlbumRequest album;

    FolderListing listing(root, {396, 300}, measure, clipboard, album);
    const double firstListMs = medianMs(rounds, [&] {
        FolderListing fresh(root, {396, 300}, fontMeasure, clipboard, album);
    });
    const double listMs = medianMs(rounds, [&] { listing.list(); });

    bool wide = false;
    const double gripMs = medianMs(rounds, [&] {
        wide = !wide;
        listing.grid().gripMoved(QSize(wide ? 800 : 396, 300));
    });

    std::vector<std::unique_ptr<FolderListing>> windows;
    const double windowsMs = medianMs(1, [&] {
        for (int i = 0; i < FOLDER_WINDOWS; ++i)
            windows.push_back(std::make_unique<FolderListing>(root, QSize(396, 300), measure, clipboard, album));
    });

    std::printf("listing %d files, names not measured before: %.3f ms (median of %d; target 5 ms)\n", FILES,
                firstListMs, rounds);
    std::printf("listing %d files again: %.3f ms (median of %d; target 5 ms)\n", FILES, listMs, rounds);
    std::printf("grip move over %d pairs: %.3f ms (median of %d; target 2 ms)\n", listing.grid().count(), gripMs,
                rounds);
    std::printf("%d folder windows made and listed: %.3f ms, %zu bytes per pair record\n", FOLDER_WINDOWS, windowsMs,
                sizeof(IconPair));
    return 0;
}

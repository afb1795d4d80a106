// Figures for a Paste's copy, each against `cp` on the same files in the same run,
// in one temporary folder (one file system):
//  - one big file (1 GB unless told otherwise): the throughput of the Paste's copy
//    and of `cp`, rounds taken in turns (target: at least 0.9 x `cp`),
//  - the same file pasted through a window's runner on the offscreen platform: the
//    interface thread's longest wait for a 1 ms timer while the copy ran, and how
//    often the progress window moved,
//  - 10,000 small files (1 to 4 KiB, in ten folders) against `cp -r` of their tree
//    (target: at most 1.5 x `cp -r`): pasted one by one into folders of the same
//    names, straight and through a window's runner, all queued at once, with the
//    interface thread's longest wait meanwhile; and, where /dev/shm is another file
//    system, their tree cut there and pasted here, which copies it whole (its
//    reference `cp -r` from /dev/shm).
// Each figure is a median of `rounds` rounds (15 unless told otherwise), the ratios
// also the median of each round's own; the copies are removed between rounds. A
// Paste copies files only, never a folder, so the small files are pasted one by one.
// The temporary folder is made in the system's temporary folder, or in `folder`
// when given. With 0 megabytes the big file is left out.
// Usage: copy_bench [rounds] [megabytes] [folder]
#include "folders/model/FileTransfer.h"
#include "folders/view/TransferRunner.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kSmallFiles = 10000;
constexpr qint64 kSmallMin = 1024;
constexpr qint64 kSmallMax = 4 * 1024;
constexpr int kSmallFolders = 10;
constexpr qint64 kMiB = 1 << 20;
constexpr int kTickMs = 1;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of the rounds' own ratios: each round's two runs went side by side,
// so their ratio drifts less with the machine's other work than the medians do.
double medianRatio(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < numerators.size(); ++i)
        ratios.push_back(numerators[i] / denominators[i]);
    return median(ratios);
}

double secondsOf(const std::function<bool()>& work, bool& ok)
{
    QElapsedTimer timer;
    timer.start();
    ok = work() && ok;
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Bytes that no file system folds away: pseudo-random, a new block every MiB.
bool writeBigFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(42);
    std::vector<quint64> block(kMiB / sizeof(quint64));
    for (qint64 written = 0; written < bytes; written += kMiB) {
        for (quint64& word : block)
            word = random();
        const qint64 part = std::min(kMiB, bytes - written);
        if (file.write(reinterpret_cast<const char*>(block.data()), part) != part)
            return false;
    }
    return true;
}

// A Paste of a copied file, as a folder window asks its runner for it.
Transfer pasteOf(const QString& source, const QString& destination)
{
    return {.source = source, .destination = destination, .move = false, .trashRecords = {}, .restoredRecord = {}};
}

bool pasted(const QString& source, const QString& destination)
{
    return runTransfer(pasteOf(source, destination)).outcome == CopyOutcome::Copied;
}

// What the interface thread saw while a copy ran through a window's runner.
struct Responsiveness {
    double seconds = 0;
    double longestWaitMs = 0;  // between two ticks of a 1 ms timer
    int progressSteps = 0;     // values the progress window showed
    double longestStillMs = 0; // the longest the progress window stood still once shown
    double askingMs = 0;       // asking the runner for every transfer, before the first tick
};

Responsiveness pasteThroughRunner(const std::vector<Transfer>& pastes)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ClaimedNames claimed;
    QEventLoop loop;
    TransferRunner* running = nullptr;
    TransferRunner runner(&window, claimed, [&] {
        if (!running->busy())
            loop.quit();
    });
    running = &runner;
    Responsiveness seen;
    QElapsedTimer sinceTick;
    QElapsedTimer sinceStep;
    int lastValue = -1;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        seen.longestWaitMs = std::max(seen.longestWaitMs, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
        const auto* bar = window.findChild<QProgressBar*>();
        if (!bar || !bar->isVisible())
            return;
        if (bar->value() != lastValue) {
            if (lastValue >= 0)
                seen.longestStillMs =
                    std::max(seen.longestStillMs, static_cast<double>(sinceStep.nsecsElapsed()) / 1e6);
            lastValue = bar->value();
            ++seen.progressSteps;
            sinceStep.restart();
        }
    });
    QElapsedTimer timer;
    timer.start();
    sinceTick.start();
    sinceStep.start();
    ticker.start(kTickMs);
    for (const Transfer& paste : pastes)
        runner.run(paste);
    seen.askingMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    sinceTick.restart(); // the longest wait is the one while the transfers run
    loop.exec();
    seen.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return seen;
}

bool benchBigFile(const QString& root, int rounds, qint64 megabytes)
{
    const QString source = root + "big.bin";
    const QString copy = root + "big copy.bin";
    const qint64 bytes = megabytes * kMiB;
    if (!writeBigFile(source, bytes))
        return false;
    bool ok = true;
    std::vector<double> cpRates;
    std::vector<double> pasteRates;
    const double mb = static_cast<double>(bytes) / 1e6;
    for (int i = 0; i < rounds && ok; ++i) {
        // In turns, so that neither always comes first after the other's writes.
        const auto cp = [&] {
            cpRates.push_back(mb / secondsOf([&] { return run("cp", {source, copy}); }, ok));
            ok = QFile::remove(copy) && ok;
        };
        const auto paste = [&] {
            pasteRates.push_back(mb / secondsOf([&] { return pasted(source, copy); }, ok));
            ok = QFile::remove(copy) && ok;
        };
        if (i % 2 == 0) {
            cp();
            paste();
        } else {
            paste();
            cp();
        }
    }
    if (!ok)
        return false;
    const double cpRate = median(cpRates);
    const double pasteRate = median(pasteRates);
    std::printf("%lld MiB file: cp %8.1f MB/s, Paste %8.1f MB/s: %.2f x cp, %.2f x in the median round "
                "(target: at least 0.9)\n",
                static_cast<long long>(megabytes), cpRate, pasteRate, pasteRate / cpRate,
                medianRatio(pasteRates, cpRates));

    const Responsiveness seen = pasteThroughRunner({pasteOf(source, copy)});
    std::printf("%lld MiB file through the runner: %.2f s (%.1f MB/s); interface thread's longest wait %.1f ms; "
                "progress shown %d times, longest still %.1f ms\n",
                static_cast<long long>(megabytes), seen.seconds, mb / seen.seconds, seen.longestWaitMs,
                seen.progressSteps, seen.longestStillMs);
    return QFile::remove(copy) && QFile::remove(source);
}

// The small files' tree: kSmallFolders folders of files named "note <n>.txt".
QStringList writeSmallFiles(const QString& tree)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<qint64> size(kSmallMin, kSmallMax);
    QStringList files;
    for (int i = 0; i < kSmallFiles; ++i) {
        const QString folder = tree + QStringLiteral("/part %1").arg(i % kSmallFolders);
        const QString path = folder + QStringLiteral("/note %1.txt").arg(i);
        QFile file(path);
        if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
            file.write(QByteArray(size(random), char('a' + i % 26))) < 0)
            return {};
        files << path;
    }
    return files;
}

// Each source pasted into the folder of its own folder's name below `copies`.
std::vector<Transfer> pastesInto(const QStringList& sources, const QString& copies)
{
    std::vector<Transfer> pastes;
    for (const QString& source : sources) {
        const QFileInfo file(source);
        pastes.push_back(pasteOf(source, copies + "/" + file.dir().dirName() + "/" + file.fileName()));
    }
    return pastes;
}

bool makeFolders(const QString& copies)
{
    for (int i = 0; i < kSmallFolders; ++i)
        if (!QDir().mkpath(copies + QStringLiteral("/part %1").arg(i)))
            return false;
    return true;
}

qsizetype filesBelow(const QString& folder)
{
    qsizetype files = 0;
    for (QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories); entries.hasNext(); entries.next())
        ++files;
    return files;
}

struct SmallFigures {
    std::vector<double> cp;
    std::vector<double> straight;
    std::vector<double> runner;
    std::vector<double> waitMs;
    std::vector<double> askingMs;
    std::vector<double> moveCp;
    std::vector<double> move;
};

void printSmall(const char* what, const std::vector<double>& times, const std::vector<double>& cp)
{
    std::printf("  %-44s %8.1f ms  %.2f x cp -r (%.2f x in the median round)\n", what, median(times) * 1e3,
                median(times) / median(cp), medianRatio(times, cp));
}

bool benchSmallFiles(const QString& root, int rounds)
{
    const QString tree = root + "notes";
    const QStringList sources = writeSmallFiles(tree);
    if (sources.isEmpty())
        return false;
    // A Cut folder pasted onto another file system is copied whole: from /dev/shm
    // where that is another file system.
    QTemporaryDir shm(QStringLiteral("/dev/shm/copy_bench-XXXXXX"));
    const bool acrossFileSystems = shm.isValid() && QStorageInfo(shm.path()).device() != QStorageInfo(root).device();
    const QString shmTree = shm.path() + "/notes";
    bool ok = true;
    SmallFigures seen;
    const QString copies = root + "copies";
    const auto removeCopies = [&] { ok = QDir(copies).removeRecursively() && ok; };
    const auto pasteAll = [&] {
        if (!makeFolders(copies))
            return false;
        for (const Transfer& paste : pastesInto(sources, copies))
            if (runTransfer(paste).outcome != CopyOutcome::Copied)
                return false;
        return true;
    };
    for (int i = 0; i < rounds && ok; ++i) {
        seen.cp.push_back(secondsOf([&] { return run("cp", {"-r", tree, copies}); }, ok));
        removeCopies();
        seen.straight.push_back(secondsOf(pasteAll, ok));
        removeCopies();
        ok = makeFolders(copies) && ok;
        const Responsiveness runner = pasteThroughRunner(pastesInto(sources, copies));
        ok = filesBelow(copies) == sources.size() && ok;
        seen.runner.push_back(runner.seconds);
        seen.waitMs.push_back(runner.longestWaitMs);
        seen.askingMs.push_back(runner.askingMs);
        removeCopies();
        if (!acrossFileSystems)
            continue;
        ok = run("cp", {"-r", tree, shmTree}) && ok;
        seen.moveCp.push_back(secondsOf([&] { return run("cp", {"-r", shmTree, copies}); }, ok));
        removeCopies();
        const Transfer cut{.source = shmTree, .destination = copies, .move = true};
        seen.move.push_back(secondsOf([&] { return runTransfer(cut).outcome == CopyOutcome::Copied; }, ok));
        ok = filesBelow(copies) == sources.size() && !QFileInfo::exists(shmTree) && ok;
        removeCopies();
    }
    if (!ok)
        return false;
    std::printf("%d small files (%lld to %lld KiB) in %d folders: cp -r %7.1f ms (target: at most 1.5 x)\n",
                kSmallFiles, static_cast<long long>(kSmallMin / 1024), static_cast<long long>(kSmallMax / 1024),
                kSmallFolders, median(seen.cp) * 1e3);
    printSmall("pasted one by one", seen.straight, seen.cp);
    printSmall("pasted one by one through a window's runner", seen.runner, seen.cp);
    std::printf("  the interface thread: %.1f ms asking for the %d pastes, then its longest wait %.1f ms\n",
                median(seen.askingMs), kSmallFiles, median(seen.waitMs));
    if (acrossFileSystems) {
        std::printf("  across file systems (from /dev/shm): cp -r %7.1f ms\n", median(seen.moveCp) * 1e3);
        printSmall("their folder cut and pasted (moved whole)", seen.move, seen.moveCp);
    }
    return QDir(tree).removeRecursively();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const qint64 megabytes = argc > 2 ? std::max(0, atoi(argv[2])) : 1024;
    QTemporaryDir tmp(argc > 3 ? QString::fromLocal8Bit(argv[3]) + "/copy_bench-XXXXXX" : QString());
    if (!tmp.isValid()) {
        std::fprintf(stderr, "copy_bench: no temporary folder\n");
        return 1;
    }
    const QString root = tmp.path() + "/";
    std::printf("medians of %d rounds in %s\n", rounds, qPrintable(tmp.path()));
    std::fflush(stdout);
    if (megabytes > 0 && !benchBigFile(root, rounds, megabytes)) {
        std::fprintf(stderr, "copy_bench: the big file could not be written or copied\n");
        return 1;
    }
    std::fflush(stdout);
    if (!benchSmallFiles(root, rounds)) {
        std::fprintf(stderr, "copy_bench: the small files could not be written or copied\n");
        return 1;
    }
    return 0;
}

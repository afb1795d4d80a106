// How long destroying an owner takes while its work is in flight (pieces that look at
// their token every 10 ms, and a serial queue of a thousand waiting behind one such
// piece), and what one small piece costs from its start to its result on the
// owner's thread. Usage: off_thread_work_bench
#include "base/core/OffThreadWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {
constexpr std::chrono::milliseconds kLookEvery{10};
constexpr int kInFlight = 32;
constexpr int kQueued = 1000;
constexpr int kSmallPieces = 10000;

void pollUntilCancelled(const OffThreadWork::Task& task)
{
    while (!task.cancelled().load())
        std::this_thread::sleep_for(kLookEvery);
}

void endInFlight(const char* what, OffThreadWork::Order order, int pieces)
{
    auto work = std::make_unique<OffThreadWork>(order);
    for (int i = 0; i < pieces; ++i)
        work->start(pollUntilCancelled);
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the pool's threads are busy
    QElapsedTimer clock;
    clock.start();
    work.reset();
    std::printf("%-52s %7.1f ms\n", what, static_cast<double>(clock.nsecsElapsed()) / 1e6);
}

void smallPieces(const char* what, OffThreadWork::Order order)
{
    OffThreadWork work(order);
    int delivered = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kSmallPieces; ++i)
        work.run([i] { return i; }, [&delivered](int) { ++delivered; });
    while (delivered < kSmallPieces)
        QCoreApplication::processEvents();
    std::printf("%-52s %7.2f us a piece\n", what, static_cast<double>(clock.nsecsElapsed()) / 1e3 / kSmallPieces);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    endInFlight("owner's end, 32 pieces in flight (any order)", OffThreadWork::Order::Any, kInFlight);
    endInFlight("owner's end, 1 running + 999 queued (serial)", OffThreadWork::Order::Serial, kQueued);
    smallPieces("10000 small pieces, start to result (any order)", OffThreadWork::Order::Any);
    smallPieces("10000 small pieces, start to result (serial)", OffThreadWork::Order::Serial);
    return 0;
}

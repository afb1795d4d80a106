#pragma once
// What a worker running a window's copies and moves tells the interface thread:
// the results of the transfers done, in order, and how far the one under way got.
// The worker gathers them here and asks for a delivery at most once in
// kReportInterval, at once when the last transfer asked for is done, and never
// while a delivery it asked for has not been taken yet. So thousands of small
// files done in a row reach the interface thread a batch at a time, not a call
// each, and the end of a run is seen without delay.
#include "FileTransfer.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

class TransferReports {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kReportInterval{50};

    struct Progress {
        qint64 copied = 0;
        qint64 total = 0;
    };
    struct Batch {
        std::vector<TransferResult> finished; // in the order the transfers were asked for
        std::optional<Progress> progress;     // of the transfer under way, the latest
    };

    // On the interface thread: one more transfer asked for.
    void asked();
    // On the worker: each returns whether to ask for a delivery now.
    bool progressed(qint64 copied, qint64 total, Clock::time_point now);
    bool finished(TransferResult result, Clock::time_point now);
    // On the interface thread: what was gathered since the last delivery.
    Batch take(Clock::time_point now);

private:
    bool deliveryDue(Clock::time_point now, bool lastDone);

    std::mutex mutex_;
    int unfinished_ = 0;
    Batch gathered_;
    bool deliveryAsked_ = false;
    Clock::time_point lastTaken_{};
};

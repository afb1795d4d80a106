/*
 * Gathers a worker's results under one mutex until take() empties them on the interface thread,
 * restarts the interval and lets the next delivery be asked for.
 */
#include "TransferReports.h"

#include <utility>

void TransferReports::asked()
{
    const std::lock_guard lock(mutex_);
    ++unfinished_;
}

bool TransferReports::progressed(qint64 copied, qint64 total, Clock::time_point now)
{
    const std::lock_guard lock(mutex_);
    gathered_.progress = Progress{copied, total};
    return deliveryDue(now, false);
}

bool TransferReports::finished(TransferResult result, Clock::time_point now)
{
    const std::lock_guard lock(mutex_);
    gathered_.finished.push_back(std::move(result));
    gathered_.progress.reset(); // it told of this transfer, which is done
    // The count falls before deliveryDue() can return early, so a transfer finished while a
    // delivery is pending is still counted.
    return deliveryDue(now, --unfinished_ == 0);
}

TransferReports::Batch TransferReports::take(Clock::time_point now)
{
    const std::lock_guard lock(mutex_);
    deliveryAsked_ = false;
    lastTaken_ = now;
    return std::exchange(gathered_, {});
}

bool TransferReports::deliveryDue(Clock::time_point now, bool lastDone)
{
    if (deliveryAsked_ || (!lastDone && now - lastTaken_ < kReportInterval))
        return false;
    deliveryAsked_ = true;
    return true;
}

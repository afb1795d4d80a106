#pragma once
// How long the interface thread was kept from its event loop: a 10 ms timer on
// it, and the longest gap between two of its ticks while the meter runs. A gap
// well over the timer's interval is time the thread spent on something else.
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace benchsupport {

class StallMeter {
public:
    static constexpr int kTickMs = 10;

    // Starts measuring at once, on the calling thread's event loop.
    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        restart();
    }

    // Forgets what was measured and starts again.
    void restart()
    {
        longestMs_ = 0;
        sinceTick_.start();
        timer_.start(kTickMs);
    }
    // The longest gap so far, the one still open included.
    double longestMs() const { return std::max(longestMs_, elapsedMs()); }

private:
    double elapsedMs() const { return static_cast<double>(sinceTick_.nsecsElapsed()) / 1e6; }
    void tick()
    {
        longestMs_ = std::max(longestMs_, elapsedMs());
        sinceTick_.restart();
    }

    QTimer timer_;
    QElapsedTimer sinceTick_;
    double longestMs_ = 0;
};

} // namespace benchsupport

#pragma once
// What the benchmarks of one window built alone share: a timer's milliseconds, the
// median of a run, the event loop run until something holds, and the window
// directory of a session with no other window.
#include "base/session/WindowDirectory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace benchsupport {

inline double ms(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs the event loop until `done` holds.
inline void waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The window benchmarked stands alone: asking for another is the benchmark's mistake.
class NoOtherWindows : public WindowDirectory {
public:
    FramedWindow& window(WindowId) override { std::abort(); }
    MenuWindow& menu(MenuId) override { std::abort(); }
};

} // namespace benchsupport

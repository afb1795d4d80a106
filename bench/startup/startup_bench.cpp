// Start-up benchmark: starts the desktop on a private 1280x1024 Xvfb, measures the
// time from exec to the five start windows mapped, and the resident memory once it
// has settled. Prints figures; run it by hand: build/bench/startup/startup_bench [runs]
#include "bench/support/Processes.h"
#include "support/XWindows.h"
#include "support/PrivateXvfb.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

pid_t startDesktop(const std::string& appDir, const std::string& configHome)
{
    // Set in this process, because spawnIn hands its own environment on to the child.
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    return benchsupport::spawnIn(appDir + "/brambleden", appDir);
}

// Waits for MapNotify events of top-level windows of `pid` until `count` are mapped.
bool waitForMapped(XWindows& x, pid_t pid, int count, Clock::duration limit)
{
    const auto deadline = Clock::now() + limit;
    int fd = xcb_get_file_descriptor(x.connection());
    while (Clock::now() < deadline) {
        // Empties the queue before sleeping: xcb may already have read events from the socket, and
        // poll would not report those.
        while (xcb_generic_event_t* e = xcb_poll_for_event(x.connection())) {
            // The top bit of response_type marks events sent by another client; masking it off
            // lets both kinds match.
            const bool map = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(e);
            // The event only triggers a fresh count of the windows of `pid`, so a map event from
            // another process cannot complete the wait by itself.
            if (map && x.mappedCount(pid) >= count)
                return true;
        }
        pollfd p{fd, POLLIN, 0};
        // Sleeps until the socket has data, but 5 ms at most, so the deadline is still checked
        // when no event comes.
        poll(&p, 1, 5);
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    testsupport::PrivateXvfb xvfb(1280, 1024);
    if (!xvfb.ok()) {
        std::fputs("could not start a private Xvfb\n", stderr);
        return 1;
    }
    // Done before XWindows is constructed, since that is given no display of its own to connect
    // to.
    xvfb.makeCurrent();
    XWindows x;
    // Without this mask on the root window, the server would not report the mapping of top-level
    // windows and waitForMapped would run into its limit. The flush sends the request before the
    // first desktop starts.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.connection(), x.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.connection());
    // One folder serves all runs, so later runs find whatever configuration the first one stored.
    QTemporaryDir config;

    std::vector<double> startMs;
    std::vector<long> rss;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        const pid_t pid = startDesktop(BRAMBLEDEN_APP_DIR, config.path().toStdString());
        if (!waitForMapped(x, pid, 5, std::chrono::seconds(20))) {
            std::fprintf(stderr, "run %d: the five start windows did not appear\n", i + 1);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        // Taken before the settling second below, which therefore does not count as start-up time.
        startMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        std::this_thread::sleep_for(std::chrono::seconds(1));
        rss.push_back(benchsupport::rssKiB(pid));
        kill(pid, SIGTERM);
        // Reaps the child and keeps the next run from starting while this desktop is still
        // shutting down.
        waitpid(pid, nullptr, 0);
    }
    // Sorted order gives the median at the middle index and the extremes at the ends.
    std::sort(startMs.begin(), startMs.end());
    std::sort(rss.begin(), rss.end());
    std::printf("start-up to five windows mapped (%d runs): median %.1f ms, min %.1f ms, max %.1f ms\n", runs,
                startMs[startMs.size() / 2], startMs.front(), startMs.back());
    std::printf("resident memory 1 s after start: median %.1f MB, max %.1f MB\n", rss[rss.size() / 2] / 1024.0,
                rss.back() / 1024.0);
    return 0;
}

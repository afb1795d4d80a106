// Start-up of the whole desktop with every folder window listing its root, the
// Download folder holding 1,000 files and the Trash listed, against a bare Qt
// program showing one window and against the tint2 panel, all on one private
// Xvfb with a window manager running. A bare Qt program showing the five kinds of
// window the desktop shows at start, empty, runs beside them: the floor of five
// windows. Prints times to mapped windows and resident memory. Run it through
// startup_compare.sh, which installs tint2 and the window manager when missing:
// startup_compare_bench <window manager> [runs]
// With STARTUP_OTHER_DESKTOP naming another build's desktop program, that one is
// timed too, in turn with this one, against the same references. Visually complete
// is the time until the desktop has also put its wallpaper up (which it does after
// its windows are painted), against tint2's panel mapped.
#include "bench/support/ProgramOnXvfb.h"
#include "bench/support/Processes.h"
#include "support/PrivateXvfb.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kDownloadFiles = 1000;

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Counts the viewable windows of a process anywhere in the tree: a window manager
// puts the top-level windows into frames of its own.
class WindowCounter {
public:
    explicit WindowCounter(xcb_connection_t* c) : c_(c)
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr);
        pidAtom_ = r ? r->atom : 0;
        std::free(r);
        r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 13, "_XROOTPMAP_ID"), nullptr);
        rootPixmapAtom_ = r ? r->atom : 0;
        std::free(r);
        // Told of every window mapped under the root (the window manager's frames).
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    int viewable(pid_t pid, const std::string& wmClass) { return count(root_, pid, wmClass); }
    // Whether a wallpaper is published on the root; forgetWallpaper() takes it away.
    bool wallpaperPublished()
    {
        Owned<xcb_get_property_reply_t> p(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, root_, rootPixmapAtom_, XCB_ATOM_PIXMAP, 0, 1), nullptr),
            &std::free);
        return p && xcb_get_property_value_length(p.get()) == 4;
    }
    void forgetWallpaper()
    {
        xcb_delete_property(c_, root_, rootPixmapAtom_);
        xcb_flush(c_);
    }
    // Waits until at least `count` windows have been mapped under the root since
    // forgetMaps(), one of them since the last call, or until `limit` passes.
    // Looking at the windows only then keeps the measuring from loading the server
    // while the program starts.
    void waitForMaps(int count, std::chrono::milliseconds limit)
    {
        const auto until = Clock::now() + limit;
        while (!(maps_ >= count && maps_ > mapsLookedAt_) && Clock::now() < until) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                maps_ += (e->response_type & 0x7f) == XCB_MAP_NOTIFY ? 1 : 0;
                std::free(e);
            }
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1, 1);
        }
        mapsLookedAt_ = maps_;
    }
    void forgetMaps()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_))
            std::free(e);
        maps_ = mapsLookedAt_ = 0;
    }

private:
    template <typename Reply>
    using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

    // A window manager makes dozens of windows for each frame: every level of the
    // tree is asked about at once, so that a count costs a few round trips, not
    // one per window, and the measuring does not slow down the program measured.
    int count(xcb_window_t top, pid_t pid, const std::string& wmClass)
    {
        int n = 0;
        std::vector<xcb_window_t> level{top};
        while (!level.empty()) {
            std::vector<xcb_query_tree_cookie_t> trees;
            for (xcb_window_t w : level)
                trees.push_back(xcb_query_tree(c_, w));
            std::vector<xcb_window_t> children;
            for (auto cookie : trees) {
                Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, cookie, nullptr), &std::free);
                if (tree)
                    children.insert(children.end(), xcb_query_tree_children(tree.get()),
                                    xcb_query_tree_children(tree.get()) + xcb_query_tree_children_length(tree.get()));
            }
            std::vector<xcb_get_property_cookie_t> pids, classes;
            std::vector<xcb_get_window_attributes_cookie_t> attributes;
            for (xcb_window_t w : children) {
                pids.push_back(xcb_get_property(c_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1));
                classes.push_back(xcb_get_property(c_, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64));
                attributes.push_back(xcb_get_window_attributes(c_, w));
            }
            level.clear();
            for (std::size_t i = 0; i < children.size(); ++i) {
                Owned<xcb_get_property_reply_t> p(xcb_get_property_reply(c_, pids[i], nullptr), &std::free);
                Owned<xcb_get_property_reply_t> k(xcb_get_property_reply(c_, classes[i], nullptr), &std::free);
                Owned<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c_, attributes[i], nullptr),
                                                           &std::free);
                bool mine = p && xcb_get_property_value_length(p.get()) == 4 &&
                            *static_cast<uint32_t*>(xcb_get_property_value(p.get())) == static_cast<uint32_t>(pid);
                if (!mine && !wmClass.empty() && k) {
                    const std::string value(static_cast<const char*>(xcb_get_property_value(k.get())),
                                            xcb_get_property_value_length(k.get()));
                    mine = value.find(wmClass) != std::string::npos;
                }
                if (mine)
                    n += a && a->map_state == XCB_MAP_STATE_VIEWABLE ? 1 : 0;
                else
                    level.push_back(children[i]);
            }
        }
        return n;
    }
    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_atom_t pidAtom_;
    xcb_atom_t rootPixmapAtom_;
    int maps_ = 0;
    int mapsLookedAt_ = 0;
};

struct Figures {
    std::vector<double> ms;
    std::vector<double> completeMs; // the wallpaper up as well, for a desktop
    std::vector<long> rss;
    std::vector<long> childrenRss; // a desktop's guardian
    double medianMs()
    {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double medianCompleteMs()
    {
        std::sort(completeMs.begin(), completeMs.end());
        return completeMs[completeMs.size() / 2];
    }
    // Least disturbed by whatever else the machine is doing.
    double fastestMs() const { return *std::min_element(ms.begin(), ms.end()); }
    static double medianMB(std::vector<long> kib) // a copy: the runs stay paired
    {
        std::sort(kib.begin(), kib.end());
        return kib[kib.size() / 2] / 1024.0;
    }
    double medianMB() { return medianMB(rss); }
    double medianChildrenMB() { return medianMB(childrenRss); }
    // Each run's own sum, not the sum of two medians.
    double medianWithChildrenMB()
    {
        std::vector<long> sums;
        for (std::size_t i = 0; i < rss.size(); ++i)
            sums.push_back(rss[i] + childrenRss[i]);
        return medianMB(sums);
    }
};

// Starts the program and times it to `windows` viewable windows, and a desktop
// (`wallpaper`) to its wallpaper published too.
bool measure(WindowCounter& counter, const std::string& program, const std::string& dir, int windows,
             const std::string& wmClass, Figures& figures, bool wallpaper = false)
{
    if (wallpaper)
        counter.forgetWallpaper();
    counter.forgetMaps();
    const auto t0 = Clock::now();
    const pid_t pid = benchsupport::spawnIn(program, dir);
    if (pid <= 0)
        return false;
    const auto deadline = t0 + std::chrono::seconds(30);
    while (counter.viewable(pid, wmClass) < windows) {
        if (Clock::now() > deadline) {
            stop(pid);
            return false;
        }
        counter.waitForMaps(windows, std::chrono::milliseconds(50));
    }
    figures.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    while (wallpaper && !counter.wallpaperPublished()) {
        if (Clock::now() > deadline) {
            stop(pid);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (wallpaper)
        figures.completeMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    figures.childrenRss.push_back(benchsupport::childrenRssKiB(pid));
    figures.rss.push_back(benchsupport::rssKiB(pid));
    stop(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: startup_compare_bench <window manager> [runs]\n", stderr);
        return 2;
    }
    const std::string windowManager = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const QString tint2 = QStandardPaths::findExecutable(QStringLiteral("tint2"));

    const benchsupport::ProgramOnXvfb program;
    if (!program.ok())
        return 1;
    const testsupport::PrivateXvfb& xvfb = program.xvfb();
    const QString folder = program.folder();
    const QString download = folder + "/Users/User1/Home/Download/";
    QDir().mkpath(download);
    for (int i = 0; i < kDownloadFiles; ++i)
        QFile(download + QStringLiteral("download %1.zip").arg(i)).open(QIODevice::WriteOnly);
    setenv("XDG_CONFIG_HOME", program.scratchPath("config").toLocal8Bit().constData(), 1);
    setenv("HOME", program.scratchPath().toLocal8Bit().constData(),
           1); // tint2 and the window manager read their defaults

    const pid_t wm = benchsupport::spawnIn(windowManager, program.scratchPath().toStdString());
    std::this_thread::sleep_for(std::chrono::seconds(1));

    xcb_connection_t* c = xcb_connect(xvfb.display().c_str(), nullptr);
    WindowCounter counter(c);
    Figures desktop, bare, bareFive, panel, other;
    // A second build's desktop, to time a change side by side with the same references.
    const char* otherDesktop = std::getenv("STARTUP_OTHER_DESKTOP");
    if (otherDesktop)
        QFile::copy(QString::fromLocal8Bit(otherDesktop), folder + "/brambleden-other");
    for (int i = 0; i < runs; ++i) {
        if (otherDesktop &&
            !measure(counter, folder.toStdString() + "/brambleden-other", folder.toStdString(), 5, "", other, true)) {
            std::fprintf(stderr, "run %d: the other desktop did not show its windows\n", i + 1);
            stop(wm);
            return 1;
        }
        if (!measure(counter, folder.toStdString() + "/brambleden", folder.toStdString(), 5, "", desktop, true) ||
            !measure(counter, BARE_QT_WINDOW, program.scratchPath().toStdString(), 1, "", bare) ||
            !measure(counter, BARE_QT_FIVE_WINDOWS, program.scratchPath().toStdString(), 5, "", bareFive) ||
            (!tint2.isEmpty() &&
             !measure(counter, tint2.toStdString(), program.scratchPath().toStdString(), 1, "tint2", panel))) {
            std::fprintf(stderr, "run %d: a program did not show its windows\n", i + 1);
            stop(wm);
            return 1;
        }
    }
    stop(wm);
    xcb_disconnect(c);

    const double d = desktop.medianMs(), b = bare.medianMs();
    std::printf("window manager %s, %d runs, medians:\n", windowManager.c_str(), runs);
    // Every run, fastest first: the machine's other work shows as a long tail.
    const auto printRuns = [](const char* name, Figures& figures) {
        std::sort(figures.ms.begin(), figures.ms.end());
        std::printf("  %s runs (ms):", name);
        for (double ms : figures.ms)
            std::printf(" %.0f", ms);
        std::printf("\n");
    };
    printRuns("desktop", desktop);
    printRuns("bare Qt", bare);
    if (otherDesktop) {
        printRuns("other desktop", other);
        std::printf("  other desktop: %.1f ms, / bare Qt: %.2f, / this desktop: %.2f\n", other.medianMs(),
                    other.medianMs() / b, other.medianMs() / d);
    }
    printRuns("bare Qt, five windows", bareFive);
    std::printf("  desktop, five start windows mapped: %.1f ms, %.1f MB resident (target 36 MB at most)\n", d,
                desktop.medianMB());
    std::printf("  bare Qt program, one window mapped: %.1f ms, %.1f MB resident\n", b, bare.medianMB());
    const double f = bareFive.medianMs();
    std::printf("  bare Qt program, the desktop's five kinds of start window, empty: %.1f ms, %.1f MB resident\n", f,
                bareFive.medianMB());
    std::printf("  five bare windows / one: %.2f (the floor of five windows); desktop / five bare windows: %.2f\n",
                f / b, d / f);
    std::printf("  desktop / bare Qt: %.2f (target 1.25 at most); fastest runs: %.1f / %.1f ms = %.2f\n", d / b,
                desktop.fastestMs(), bare.fastestMs(), desktop.fastestMs() / bare.fastestMs());
    if (!panel.ms.empty()) {
        const double t = panel.medianMs();
        std::printf("  tint2, its panel mapped: %.1f ms, %.1f MB resident\n", t, panel.medianMB());
        std::printf("  desktop / tint2: %.2f (target 1.25 at most); fastest runs: %.1f / %.1f ms = %.2f\n", d / t,
                    desktop.fastestMs(), panel.fastestMs(), desktop.fastestMs() / panel.fastestMs());
        const double withGuardian = desktop.medianWithChildrenMB();
        std::printf("  memory at start, desktop and guardian: %.1f MB resident (guardian %.1f MB), tint2 %.1f MB: "
                    "%.2f x tint2 (target 1.3 at most)\n",
                    withGuardian, desktop.medianChildrenMB(), panel.medianMB(), withGuardian / panel.medianMB());
        if (otherDesktop)
            std::printf("  other desktop and its guardian: %.1f MB resident (guardian %.1f MB) = %.2f x tint2\n",
                        other.medianWithChildrenMB(), other.medianChildrenMB(),
                        other.medianWithChildrenMB() / panel.medianMB());
        const double v = desktop.medianCompleteMs();
        std::printf("  visually complete (panels, icons and wallpaper painted): desktop %.1f ms, tint2 %.1f ms: "
                    "%.2f x tint2 (target 1.0 at most)\n",
                    v, t, v / t);
        if (otherDesktop)
            std::printf("  visually complete, other desktop: %.1f ms = %.2f x tint2\n", other.medianCompleteMs(),
                        other.medianCompleteMs() / t);
    } else {
        std::printf("  tint2 not installed: no comparison with it\n");
    }
    return 0;
}

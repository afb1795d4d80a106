// Start-up work: the instructions the desktop runs from exec until its five start
// windows are shown and it has settled (the windows it builds in turns after them
// included), counted by callgrind, against a bare Qt program showing the five
// kinds of start window (the floor of five windows), both in one run on a private
// Xvfb. A program has settled when it has used no processor time for a while after
// its windows became viewable. Instructions do not drift from run to run: one run
// of each is enough.
// instructions_bench [another build's desktop program, counted as well]
// With STARTUP_CALLGRIND_KEEP naming a folder, callgrind's dumps are kept there
// (floor.out.1, desktop.out.1, other.out.1) for callgrind_annotate.
#include "bench/support/ProgramOnXvfb.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kStartWindows = 5;
constexpr auto kShownLimit = std::chrono::minutes(3); // the program runs some 50 times slower
constexpr auto kLookEvery = std::chrono::milliseconds(5);
constexpr auto kSettleLook = std::chrono::milliseconds(100);
constexpr int kQuietLooks = 5; // looks in a row without processor time

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The viewable top-level windows of `pid` (no window manager runs: they are the root's children).
int viewableWindows(xcb_connection_t* c, xcb_window_t root, xcb_atom_t pidAtom, pid_t pid)
{
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    std::vector<xcb_get_property_cookie_t> pids;
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    for (int i = 0; i < count; ++i) {
        pids.push_back(xcb_get_property(c, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1));
        attributes.push_back(xcb_get_window_attributes(c, children[i]));
    }
    int n = 0;
    for (int i = 0; i < count; ++i) {
        Owned<xcb_get_property_reply_t> p(xcb_get_property_reply(c, pids[i], nullptr), &std::free);
        Owned<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c, attributes[i], nullptr),
                                                   &std::free);
        const bool mine = p && xcb_get_property_value_length(p.get()) == 4 &&
                          *static_cast<uint32_t*>(xcb_get_property_value(p.get())) == static_cast<uint32_t>(pid);
        n += mine && a && a->map_state == XCB_MAP_STATE_VIEWABLE ? 1 : 0;
    }
    return n;
}

// The processor time the process has used, in clock ticks.
long long processorTicks(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses: utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

void waitUntilSettled(pid_t pid)
{
    long long before = processorTicks(pid);
    for (int quiet = 0; quiet < kQuietLooks && before >= 0;) {
        std::this_thread::sleep_for(kSettleLook);
        const long long now = processorTicks(pid);
        quiet = now == before ? quiet + 1 : 0;
        before = now;
    }
}

pid_t run(const std::vector<std::string>& command, const std::string& dir)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// The instructions of callgrind's first dump among the files named `out`.N.
std::optional<long long> dumpedInstructions(const QString& out)
{
    QFile dump(out + QStringLiteral(".1"));
    if (!dump.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!dump.atEnd()) {
        const QByteArray line = dump.readLine().trimmed();
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return std::nullopt;
}

// Runs `program` under callgrind until its start windows are viewable and gives
// the instructions it ran until then.
std::optional<long long> instructionsToShown(xcb_connection_t* c, const std::string& program, const std::string& dir,
                                             const QString& out)
{
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Owned<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr),
                                        &std::free);
    const pid_t pid =
        run({"valgrind", "--tool=callgrind", "-q", "--callgrind-out-file=" + out.toStdString(), program}, dir);
    const auto until = Clock::now() + kShownLimit;
    bool shown = false;
    while (!shown && Clock::now() < until && waitpid(pid, nullptr, WNOHANG) == 0) {
        shown = viewableWindows(c, root, atom ? atom->atom : 0, pid) >= kStartWindows;
        if (!shown)
            std::this_thread::sleep_for(kLookEvery);
    }
    if (shown) {
        waitUntilSettled(pid);
        const pid_t control = run({"callgrind_control", "-d", std::to_string(pid)}, ".");
        waitpid(control, nullptr, 0);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (const char* keep = std::getenv("STARTUP_CALLGRIND_KEEP"); shown && keep && *keep) {
        const QString kept =
            QDir(QString::fromLocal8Bit(keep)).filePath(QFileInfo(out).fileName() + QStringLiteral(".1"));
        QFile::remove(kept);
        QFile::copy(out + QStringLiteral(".1"), kept);
    }
    return shown ? dumpedInstructions(out) : std::nullopt;
}

double millions(long long instructions)
{
    return static_cast<double>(instructions) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty()) {
        std::fputs("valgrind is not installed (apt-get install valgrind)\n", stderr);
        return 1;
    }
    const benchsupport::ProgramOnXvfb program;
    if (!program.ok())
        return 1;
    const QString folder = program.folder();
    setenv("XDG_CONFIG_HOME", program.scratchPath("config").toLocal8Bit().constData(), 1);
    setenv("HOME", program.scratchPath().toLocal8Bit().constData(), 1);
    xcb_connection_t* c = xcb_connect(program.xvfb().display().c_str(), nullptr);

    const auto floor = instructionsToShown(c, BARE_QT_FIVE_WINDOWS, program.scratchPath().toStdString(),
                                           program.scratchPath("floor.out"));
    const auto desktop = instructionsToShown(c, folder.toStdString() + "/brambleden", folder.toStdString(),
                                             program.scratchPath("desktop.out"));
    std::optional<long long> other;
    if (argc > 1 && QFile::copy(QString::fromLocal8Bit(argv[1]), folder + "/brambleden-other"))
        other = instructionsToShown(c, folder.toStdString() + "/brambleden-other", folder.toStdString(),
                                    program.scratchPath("other.out"));
    xcb_disconnect(c);
    if (!floor || !desktop || (argc > 1 && !other)) {
        std::fputs("a program did not show its start windows, or callgrind gave no count\n", stderr);
        return 1;
    }
    std::printf("start-up work, instructions from exec to the five start windows shown and settled (callgrind):\n");
    std::printf("  bare Qt program, the five kinds of start window: %.1f M (the floor)\n", millions(*floor));
    std::printf("  desktop: %.1f M = %.2f x the floor (target 3 at most)\n", millions(*desktop),
                static_cast<double>(*desktop) / static_cast<double>(*floor));
    if (other)
        std::printf("  other desktop: %.1f M = %.2f x the floor\n", millions(*other),
                    static_cast<double>(*other) / static_cast<double>(*floor));
    return 0;
}

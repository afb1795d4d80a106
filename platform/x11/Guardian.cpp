#include "../Guardian.h"
#include "DisplayClaim.h"
#include "GiveBackRecord.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

extern char** environ;

// The guardian is the program's own executable started again with an argument and
// the read end of a pipe as its descriptor 3; the desktop holds the write end.
namespace platform {

namespace {
constexpr int kWatchFd = 3;
constexpr int kNotStartedByTheDesktop = 2;
constexpr const char* kOwnExecutable = "/proc/self/exe";

// In the guardian: waits until every copy of the pipe's write end is closed, which
// happens when the desktop ends in any way, then maps back what it hid.
[[noreturn]] void watchAndGiveBack()
{
    // Run by hand, without the desktop's pipe, there is nothing to watch.
    struct stat watched {};
    if (fstat(kWatchFd, &watched) != 0 || !S_ISFIFO(watched.st_mode))
        _exit(kNotStartedByTheDesktop);
    const pid_t desktop = getppid(); // the desktop started this run
    setsid();                        // a Ctrl-C or a closed terminal reaches the desktop, not the guardian
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    // Nothing of the desktop's stays open here: no terminal, no pipe a caller
    // waits on, nothing but the watched pipe.
    const int nothing = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        dup2(nothing, fd);
    close_range(kWatchFd + 1, ~0U, 0);

    char byte;
    // Nothing is ever written: the end (0) comes, an interruption, or an error when
    // the pipe is gone, which is an end too.
    for (;;) {
        const ssize_t got = read(kWatchFd, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    // A desktop that found another one running on its display hid nothing, and what
    // the other one hid stays hidden while it runs.
    {
        x11::XConnection x;
        if (x.ok() && x.screen() && x11::claimedByAnother(x, desktop))
            _exit(0);
    }
    x11::giveBackServer(x11::serverName());
    _exit(0);
}

// Runs the guardian with the pipe's read end; returns once it runs, or failed to.
void spawnGuardian(int watch)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end is closed in the guardian by its close-on-exec; the read end
    // goes to the descriptor the guardian watches, without close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, watch, kWatchFd);
    // posix_spawn takes the arguments as C's main does, and changes none of them.
    char* const arguments[] = {const_cast<char*>("brambleden"), const_cast<char*>(kGuardianArgument), nullptr};
    pid_t guardian = 0;
    posix_spawn(&guardian, kOwnExecutable, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(watch);
}

struct SpawningThread final : GuardianStart::Starting {
    explicit SpawningThread(int watch) : thread(spawnGuardian, watch) {}
    std::jthread thread; // joined as it goes
};
} // namespace

GuardianStart startHostGuardian(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kGuardianArgument) == 0)
        watchAndGiveBack();
    int ends[2];
    // Close-on-exec: programs the desktop starts must not keep the pipe open.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    // The write end stays open in the desktop until it ends.
    return GuardianStart(std::make_unique<SpawningThread>(ends[0]));
}

void giveBackHostDesktop()
{
    x11::giveBackRecorded();
}

} // namespace platform

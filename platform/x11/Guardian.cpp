#include "../Guardian.h"
#include "GiveBackRecord.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr int kWatchFd = 3;

// In the guardian: waits until every copy of the pipe's write end is closed, which
// happens when the desktop ends in any way, then maps back what it hid.
[[noreturn]] void watchAndGiveBack(int watch)
{
    setsid(); // a Ctrl-C or a closed terminal reaches the desktop, not the guardian
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    // Nothing of the desktop's stays open here: no terminal, no pipe a caller
    // waits on, nothing but the watched pipe.
    dup2(watch, kWatchFd);
    const int nothing = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        dup2(nothing, fd);
    close_range(kWatchFd + 1, ~0U, 0);

    char byte;
    while (read(kWatchFd, &byte, 1) != 0) {
        // Nothing is ever written; only the end (0) or an interruption comes.
    }
    x11::giveBackServer(x11::serverName());
    _exit(0);
}
} // namespace

void startHostGuardian()
{
    int ends[2];
    // Close-on-exec: programs the desktop starts must not keep the pipe open.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[1]);
        watchAndGiveBack(ends[0]);
    }
    close(ends[0]);
    if (pid < 0)
        close(ends[1]);
    // The write end stays open in the desktop until it ends.
}

void giveBackHostDesktop()
{
    x11::giveBackRecorded();
}

} // namespace platform

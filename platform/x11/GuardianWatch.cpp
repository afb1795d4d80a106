#include "../Guardian.h"
#include "DisplayClaim.h"
#include "GiveBackFiles.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The guardian's run: the read end of the desktop's pipe is its descriptor 3.
namespace platform {

namespace {
constexpr int kWatchFd = 3;
constexpr int kNotStartedByTheDesktop = 2;
} // namespace

int guardHostDesktop(int, char**)
{
    // Run by hand, without the desktop's pipe, there is nothing to watch.
    struct stat watched {};
    if (fstat(kWatchFd, &watched) != 0 || !S_ISFIFO(watched.st_mode))
        return kNotStartedByTheDesktop;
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
            return 0;
    }
    // The lists on the server are what the desktop hid; its record says the same.
    x11::giveBackServerWindows(x11::serverName());
    return 0;
}

} // namespace platform

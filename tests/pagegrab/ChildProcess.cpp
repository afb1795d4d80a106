#include "ChildProcess.h"

#include <poll.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace pagegrab_test {

namespace {

// Reads the child's output until it closes its end of the pipe (normally by
// exiting) or the deadline passes; true when the deadline passed.
bool readUntilClosed(int pipe, std::string& output, std::chrono::steady_clock::time_point deadline)
{
    char block[4096];
    for (;;) {
        // The time left is worked out anew each round, so a child that keeps printing cannot push
        // the deadline back.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{pipe, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) == 0)
            return true;
        const ssize_t received = ::read(pipe, block, sizeof block);
        if (received <= 0)
            return false;
        output.append(block, static_cast<std::size_t>(received));
    }
}

} // namespace

RunningChild::RunningChild(const std::vector<std::string>& command, const std::filesystem::path& folder,
                           const ChildLimits& limits)
{
    // Everything the child needs is prepared before fork: between fork and
    // exec a threaded process may only make async-signal-safe calls.
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    const std::string folderName = folder.string();
    const rlim_t fileSizeLimit = limits.fileSize ? static_cast<rlim_t>(*limits.fileSize) : RLIM_INFINITY;
    const rlimit fileSize{fileSizeLimit, fileSizeLimit};

    int output[2];
    if (::pipe(output) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (pid_ == 0) {
        ::close(output[0]);
        // Both settings survive exec. The exit code tells which step failed: 125 for the limits,
        // 126 for the folder or the output, 127 for starting the program.
        if (limits.fileSize && (::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &fileSize) != 0))
            ::_exit(125);
        if (::chdir(folderName.c_str()) != 0 || ::dup2(output[1], STDOUT_FILENO) < 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    // The parent has closed its own write end by now; had it kept one, the read would never see
    // the end of the output.
    output_ = output[0];
}

RunningChild::~RunningChild()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0)
        ::close(output_);
}

void RunningChild::signal(int number)
{
    if (pid_ > 0)
        ::kill(pid_, number);
}

ChildResult RunningChild::finish(std::chrono::milliseconds timeLimit)
{
    ChildResult result;
    // The kill has to come before waitpid, which would otherwise block on a child that hangs.
    if (readUntilClosed(output_, result.output, std::chrono::steady_clock::now() + timeLimit))
        ::kill(pid_, SIGKILL);
    ::close(output_);
    output_ = -1;

    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // A child ended by a signal has no exit code, so the result keeps its -1.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

ChildResult runInFolder(const std::vector<std::string>& command, const std::filesystem::path& folder,
                        const ChildLimits& limits)
{
    return RunningChild(command, folder, limits).finish();
}

} // namespace pagegrab_test

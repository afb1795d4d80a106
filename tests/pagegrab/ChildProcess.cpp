#include "ChildProcess.h"

#include <poll.h>
#include <signal.h>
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
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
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

ChildResult runInFolder(const std::string& program, const std::vector<std::string>& arguments,
                        const std::filesystem::path& folder, std::chrono::milliseconds timeLimit)
{
    // Everything the child needs is prepared before fork: between fork and
    // exec a threaded process may only make async-signal-safe calls.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string folderName = folder.string();

    int output[2];
    if (::pipe(output) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        ::close(output[0]);
        if (::chdir(folderName.c_str()) != 0 || ::dup2(output[1], STDOUT_FILENO) < 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    ::close(output[1]);
    ChildResult result;
    if (readUntilClosed(output[0], result.output, std::chrono::steady_clock::now() + timeLimit))
        ::kill(child, SIGKILL);
    ::close(output[0]);

    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

} // namespace pagegrab_test

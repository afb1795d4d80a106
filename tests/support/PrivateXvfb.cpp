/*
 * Runs an Xvfb child on a free display number and hands out environments that point programs at
 * it. The constructor picks a number and launches, moving on to the next free one when that fails;
 * only a server that holds its lock file and accepts a connection is recorded in pid_, on which
 * ok() and the destructor rely. The remaining methods build on number_, so check ok() before using
 * them.
 */
#include "PrivateXvfb.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

using namespace std::chrono_literals;

constexpr int kFirstNumber = 10;
constexpr int kLastNumber = 999;
constexpr auto kStartTimeout = 10s;

std::string lockFile(int number)
{
    return "/tmp/.X" + std::to_string(number) + "-lock";
}

bool inUse(int number)
{
    namespace fs = std::filesystem;
    // With an error code passed, exists() reports a failed lookup as false instead of throwing.
    std::error_code ignored;
    return fs::exists("/tmp/.X11-unix/X" + std::to_string(number), ignored) || fs::exists(lockFile(number), ignored);
}

// The next display number from `from` on, wrapping around, that has neither a
// socket nor a lock file; -1 when every one is taken.
int freeNumberFrom(int from)
{
    const int count = kLastNumber - kFirstNumber + 1;
    for (int i = 0; i < count; ++i) {
        // The range has 990 numbers. From 998, the steps give 998, 999, then 10 + 990 % 990 = 10,
        // then 11.
        const int number = kFirstNumber + (from - kFirstNumber + i) % count;
        if (!inUse(number))
            return number;
    }
    return -1;
}

// The lock file names the server that took the number, so a server that was
// already there (and answers on the same socket) is not taken for ours.
bool lockedBy(int number, pid_t pid)
{
    // A missing or still empty lock file makes the read fail, which counts as not ours yet.
    std::ifstream lock(lockFile(number));
    long owner = 0;
    return lock >> owner && owner == pid;
}

bool accepts(const std::string& display)
{
    // xcb_connect returns an object even on failure, so the error is asked for separately and the
    // disconnect is done in both cases.
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    const bool ok = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return ok;
}

bool exited(pid_t pid)
{
    int status = 0;
    // WNOHANG gives 0 while the child runs. The call that returns true also reaps it, so a later
    // call for the same pid returns false and the pid must no longer be signalled.
    return waitpid(pid, &status, WNOHANG) == pid;
}

void stop(pid_t pid)
{
    // Asks politely first and polls for up to 3 s; after that SIGKILL cannot be ignored, so the
    // blocking wait ends and leaves no zombie.
    kill(pid, SIGTERM);
    for (auto waited = 0ms; waited < 3s; waited += 10ms) {
        if (exited(pid))
            return;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

void StopProcess::operator()(QProcess* process) const
{
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        // QProcess must not be deleted while its program runs, hence the wait after each signal.
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished();
        }
    }
    delete process;
}

PrivateXvfb::PrivateXvfb(int width, int height, int depth)
{
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
    // Start apart from other tests' servers; a number taken between the check and
    // the start makes Xvfb fail, and the next one is tried.
    int number = kFirstNumber + getpid() % (kLastNumber - kFirstNumber);
    for (int attempt = 0; attempt < 10 && !ok(); ++attempt) {
        number = freeNumberFrom(number);
        if (number < 0 || launch(number, screen))
            break;
        // May step to 1000, which freeNumberFrom wraps back to 10.
        ++number;
    }
}

PrivateXvfb::~PrivateXvfb()
{
    if (ok())
        stop(pid_);
}

bool PrivateXvfb::launch(int number, const std::string& screen)
{
    const std::string display = ":" + std::to_string(number);
    std::vector<std::string> args = {"Xvfb", display, "-screen", "0", screen, "-noreset", "-nolisten", "tcp"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change until the spawn is done.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // The result is an error number, zero on success; errno is not used.
    const int failed = posix_spawnp(&pid, "Xvfb", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed)
        return false;

    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (exited(pid))
            return false;
        // The lock is checked first, so no connection is tried before our child owns the number.
        // The last check catches a child that died during the connection attempt.
        if (lockedBy(number, pid) && accepts(display) && !exited(pid)) {
            pid_ = pid;
            number_ = number;
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    // The child runs but never became ready; it is ended here because pid_ was not set and the
    // destructor would not know of it.
    stop(pid);
    return false;
}

std::string PrivateXvfb::display() const
{
    return ":" + std::to_string(number_);
}

QProcessEnvironment PrivateXvfb::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

void PrivateXvfb::makeCurrent() const
{
    setenv("DISPLAY", display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

ChildProcess PrivateXvfb::start(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                                const QProcessEnvironment& extra) const
{
    QProcessEnvironment env = environment();
    // Added after the defaults, so a DISPLAY or QT_QPA_PLATFORM in extra wins.
    env.insert(extra);
    ChildProcess process(new QProcess);
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(workingDirectory);
    process->start(program, arguments);
    return process;
}

} // namespace testsupport

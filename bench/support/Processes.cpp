/*
 * Starts programs with posix_spawnp and reads from Linux's /proc what resident memory they and
 * their direct children hold.
 */
#include "Processes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <spawn.h>

extern char** environ;

namespace benchsupport {

pid_t spawnIn(const std::string& program, const std::string& workingDirectory)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file action runs in the child alone, so this process keeps its own working directory.
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    std::string exe = program;
    char* argv[] = {exe.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, exe.c_str(), &actions, nullptr, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

long rssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = -1;
    while (status >> key)
        if (key == "VmRSS:" && status >> value)
            return value;
    return -1;
}

long childrenRssKiB(pid_t pid)
{
    long sum = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    // Linux lists children per thread, so each task's file is read; with `error` passed, a process
    // already gone yields no tasks and a sum of 0.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream children(task.path() / "children");
        // A child that has exited since then reads as -1, which max turns into 0.
        for (pid_t child = 0; children >> child;)
            sum += std::max(0L, rssKiB(child));
    }
    return sum;
}

} // namespace benchsupport

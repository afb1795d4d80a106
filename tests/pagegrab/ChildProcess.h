#pragma once
// Runs a program in a given working folder and collects what it printed on
// standard output.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace pagegrab_test {

struct ChildResult {
    int exitCode = -1; // -1 when the program did not exit normally
    std::string output;
};

struct ChildLimits {
    // Largest file the program may write, in bytes: a write past it fails as
    // on a full disk (EFBIG) instead of killing the program.
    std::optional<off_t> fileSize;
};

// A program started in the background; destroying it kills it if it still runs.
class RunningChild {
public:
    RunningChild(const std::vector<std::string>& command, const std::filesystem::path& folder,
                 const ChildLimits& limits = {});
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    void signal(int number);

    // Collects the output until the program ends; one still running after
    // timeLimit is killed, so that one that hangs fails the caller instead of
    // blocking it.
    ChildResult finish(std::chrono::milliseconds timeLimit = std::chrono::seconds(60));

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

// command[0] is the program, the rest its arguments.
ChildResult runInFolder(const std::vector<std::string>& command, const std::filesystem::path& folder,
                        const ChildLimits& limits = {});

} // namespace pagegrab_test

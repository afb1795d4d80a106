#include "../Guardian.h"
#include "GiveBackRecord.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

extern char** environ;

// The desktop starts the guardian with the read end of a pipe as its descriptor 3
// and holds the write end until it ends (GuardianWatch.cpp has the other side).
namespace platform {

namespace {
constexpr int kWatchFd = 3;
constexpr const char* kOwnExecutable = "/proc/self/exe";
// Where the package puts the guardian, from the folder of the desktop's executable.
constexpr const char* kInstalledGuardianFolder = BRAMBLEDEN_GUARDIAN_FROM_BINDIR;

std::filesystem::path guardianProgram()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink(kOwnExecutable, error).parent_path();
    if (error)
        return {};
    for (const std::filesystem::path& candidate :
         {folder / kGuardianProgram, folder / kInstalledGuardianFolder / kGuardianProgram}) {
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}
} // namespace

void startHostGuardian()
{
    const std::filesystem::path program = guardianProgram();
    int ends[2];
    // Close-on-exec: programs the desktop starts must not keep the pipe open.
    if (program.empty() || pipe2(ends, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end is closed in the guardian by its close-on-exec; the read end
    // goes to the descriptor the guardian watches, without close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, ends[0], kWatchFd);
    // posix_spawn takes the arguments as C's main does, and changes none of them.
    char* const arguments[] = {const_cast<char*>(kGuardianProgram), nullptr};
    pid_t guardian = 0;
    // Like vfork: returns once the guardian's program runs in the new process.
    posix_spawn(&guardian, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[0]);
    // The write end stays open in the desktop until it ends.
}

void giveBackHostDesktop()
{
    x11::giveBackRecorded();
}

} // namespace platform

/*
 * Everything of a prefix lies in one temporary folder, which the constructor lays out before it
 * sets the environment and boots Wine there. The first failure is kept as text in error_, and ok()
 * only asks whether that text is empty. command() puts the loader in front of a program's
 * arguments, for the boot here as for later runs. The destructor goes the other way round: the
 * server ends first, the folder goes last.
 */
#include "WinePrefix.h"

#include "ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

namespace winetest {

namespace {

// Making a prefix takes about half a minute on a quiet machine.
constexpr auto kBootLimit = std::chrono::minutes(4);

} // namespace

WinePrefix::WinePrefix(std::string loader, std::string server) : loader_(std::move(loader)), server_(std::move(server))
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brambleden-wine-XXXXXX").string();
    // mkdtemp writes the real name over the six X, so pattern is the folder's path afterwards. On
    // failure folder_ stays empty, which tells the destructor that there is nothing to stop or
    // remove.
    if (::mkdtemp(pattern.data()) == nullptr) {
        error_ = "cannot make a temporary folder";
        return;
    }
    folder_ = pattern;
    prefix_ = folder_ / "prefix";
    scratch_ = folder_ / "scratch";
    const std::filesystem::path home = folder_ / "home";
    std::filesystem::create_directories(scratch_);
    std::filesystem::create_directories(home);

    ::setenv("WINEPREFIX", prefix_.c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    ::setenv("WINEDEBUG", "-all", 1);
    // No offer to install Mono or Gecko, and no menu entries for the host.
    ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d", 1);

    // The child inherits the environment set above, so the boot has to come after it.
    const pagegrab_test::ChildResult boot =
        pagegrab_test::RunningChild(command({"wineboot", "--init"}), folder_).finish(kBootLimit);
    if (boot.exitCode != 0)
        error_ = "wineboot --init failed (exit code " + std::to_string(boot.exitCode) + ") in " + prefix_.string();
}

WinePrefix::~WinePrefix()
{
    if (folder_.empty())
        return;
    // Ends every program of the prefix, then waits for the server to go.
    pagegrab_test::runInFolder({server_, "--kill"}, folder_);
    pagegrab_test::runInFolder({server_, "--wait"}, folder_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> WinePrefix::command(const std::vector<std::string>& windowsCommand) const
{
    std::vector<std::string> command{loader_};
    command.insert(command.end(), windowsCommand.begin(), windowsCommand.end());
    return command;
}

std::string WinePrefix::windowsPath(const std::filesystem::path& path)
{
    std::string windows = "Z:" + std::filesystem::absolute(path).string();
    // "/tmp/a/b.bmp" becomes "Z:\tmp\a\b.bmp".
    for (char& c : windows)
        if (c == '/')
            c = '\\';
    return windows;
}

} // namespace winetest

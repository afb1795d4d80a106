#pragma once
// A Wine prefix of one test's own: made in a fresh temporary folder by the
// constructor, its Wine server stopped and the folder removed by the
// destructor. It points this process's environment at itself (and at a home
// folder inside it), so that every Wine program started from here uses it and
// nothing is written into the real home.
#include <filesystem>
#include <string>
#include <vector>

namespace winetest {

class WinePrefix {
public:
    // loader: Wine's 64-bit program loader (wine64); server: its wineserver.
    WinePrefix(std::string loader, std::string server);
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return prefix_; }
    // A folder inside the test's temporary folder for the test's own files.
    const std::filesystem::path& scratch() const { return scratch_; }

    // The command line that runs a Windows program (or one of Wine's, like
    // "reg") in this prefix.
    std::vector<std::string> command(const std::vector<std::string>& windowsCommand) const;

    // The path as Windows programs in the prefix see it (Wine's Z: drive is "/").
    static std::string windowsPath(const std::filesystem::path& path);

private:
    std::string loader_;
    std::string server_;
    std::filesystem::path folder_;
    std::filesystem::path prefix_;
    std::filesystem::path scratch_;
    std::string error_;
};

} // namespace winetest

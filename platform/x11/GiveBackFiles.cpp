#include "GiveBackFiles.h"
#include "HiddenWindows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace platform::x11 {

namespace {
constexpr const char* kRecordFolder = "/brambleden/hidden-windows";
constexpr const char* kRecordSuffix = ".json";
constexpr const char* kAutostartFolder = "/autostart/";

static_assert(std::size(kHiddenLists) == std::tuple_size_v<RecordedWindows>);

bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string percentEncoded(const std::string& text)
{
    std::string encoded;
    for (const unsigned char c : text) {
        if (unreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}
} // namespace

std::string configHome()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return config;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

std::string giveBackRecordFolderPath()
{
    return configHome() + kRecordFolder;
}

std::string giveBackRecordPath(const std::string& server)
{
    return giveBackRecordFolderPath() + '/' + percentEncoded(server) + kRecordSuffix;
}

bool anyGiveBackRecord()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(giveBackRecordFolderPath(), error))
        if (entry.path().extension() == kRecordSuffix && entry.is_regular_file(error))
            return true;
    return false;
}

void forgetGiveBackRecord(const std::string& server)
{
    std::error_code error;
    std::filesystem::remove(giveBackRecordPath(server), error);
    if (!anyGiveBackRecord())
        std::filesystem::remove(configHome() + kAutostartFolder + kGiveBackAutostartFile, error);
}

void giveBackServerWindows(const std::string& display, const RecordedWindows& recorded)
{
    XConnection x(display);
    if (x.ok() && x.screen()) {
        for (std::size_t i = 0; i < std::size(kHiddenLists); ++i) {
            std::vector<xcb_window_t> windows = recorded[i];
            std::ranges::copy(listedHidden(x, kHiddenLists[i]), std::back_inserter(windows));
            std::ranges::sort(windows);
            const auto [last, end] = std::ranges::unique(windows);
            windows.erase(last, end);
            giveBackMarked(x, windows);
            xcb_delete_property(x.get(), x.root(), x.atom(kHiddenLists[i]));
        }
        x.sync();
    }
    forgetGiveBackRecord(x.server());
}

} // namespace platform::x11

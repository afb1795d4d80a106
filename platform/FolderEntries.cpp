/*
 * Lists one folder, without its subfolders, by handing each bare name to the callback as it is
 * met.
 */
#include "FolderEntries.h"

#ifdef _WIN32
#include <filesystem>
#else
#include <cstring>
#include <dirent.h>
#endif

namespace platform {

#ifdef _WIN32
bool forEachEntryName(const std::string& folder, const std::function<void(const char* name)>& take)
{
    std::error_code error;
    // A path built from char8_t text is read as UTF-8; plain char would be taken in the system
    // code page.
    const std::filesystem::path path(std::u8string(folder.begin(), folder.end()));
    std::filesystem::directory_iterator entries(path, error);
    if (error)
        return false;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::u8string name = entries->path().filename().u8string();
        take(reinterpret_cast<const char*>(name.c_str()));
    }
    return true;
}
#else
namespace {
bool isDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}
} // namespace

bool forEachEntryName(const std::string& folder, const std::function<void(const char* name)>& take)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    // d_name lives in the stream's buffer and may be overwritten by the next readdir(), so `take`
    // must copy a name it keeps.
    while (const dirent* entry = readdir(dir))
        if (!isDotOrDotDot(entry->d_name))
            take(entry->d_name);
    closedir(dir);
    return true;
}
#endif

} // namespace platform

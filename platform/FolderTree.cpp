#include "FolderTree.h"

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>
#endif

namespace platform {

#ifdef _WIN32
// The library's removal takes a link or a junction itself, never what it leads to.
std::error_code removeTree(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return error;
}

std::error_code removalRefusedIn(const std::filesystem::path&)
{
    return {};
}
#else
namespace {
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// The names in the open folder `folder`, read whole before any of them goes.
std::vector<std::string> namesIn(int folder, std::error_code& error)
{
    std::vector<std::string> names;
    const int reader = dup(folder);
    DIR* dir = reader < 0 ? nullptr : fdopendir(reader);
    if (!dir) {
        error = lastError();
        if (reader >= 0)
            close(reader);
        return names;
    }
    while (const dirent* entry = readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

// Removes the entry `name` of the open folder `parent`. A folder is opened without
// following a link, so one swapped for a link meanwhile is refused, not followed.
std::error_code removeAt(int parent, const char* name)
{
    if (unlinkat(parent, name, 0) == 0 || errno == ENOENT)
        return {};
    if (errno != EISDIR)
        return lastError();
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return lastError();
    std::error_code error;
    for (const std::string& inner : namesIn(folder, error)) {
        if ((error = removeAt(folder, inner.c_str())))
            break;
    }
    close(folder);
    if (!error && unlinkat(parent, name, AT_REMOVEDIR) != 0 && errno != ENOENT)
        error = lastError();
    return error;
}
} // namespace

std::error_code removeTree(const std::filesystem::path& path)
{
    return removeAt(AT_FDCWD, path.c_str());
}

std::error_code removalRefusedIn(const std::filesystem::path& folder)
{
    return access(folder.c_str(), W_OK | X_OK) == 0 ? std::error_code{} : lastError();
}
#endif

} // namespace platform

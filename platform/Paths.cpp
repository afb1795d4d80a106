/*
 * Turns concatenated paths into host ones and recognizes Windows paths by their spelling alone.
 */
#include "Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace platform {

std::string nativePath(std::string path)
{
#ifndef _WIN32
    std::replace(path.begin(), path.end(), '\\', '/');
#endif
    return path;
}

std::string existingOrNativePath(const std::string& path)
{
#ifdef _WIN32
    return path; // both separators are the host's
#else
    std::error_code error;
    // symlink_status() does not follow a link, so a dangling link still counts as an entry. An
    // error counts as no entry.
    const bool names = std::filesystem::exists(std::filesystem::symlink_status(path, error));
    return names ? path : nativePath(path);
#endif
}

bool isWindowsDrivePath(const std::string& path)
{
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
           (path[2] == '\\' || path[2] == '/');
}

bool namesWindowsProgram(const std::string& path)
{
    static const std::string suffix = ".exe";
    // Without this check the backward comparison would run past the start of a path shorter than
    // four characters.
    if (path.size() < suffix.size())
        return false;
    return std::equal(suffix.rbegin(), suffix.rend(), path.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace platform

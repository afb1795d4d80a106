/*
 * Tells where file systems begin and what kind of folder a path names, from the mount table and
 * the device, mode and owner that lstat reports. The Windows half gives fixed answers: empty
 * results, one single file system, no sticky or own folders. Nothing is kept between calls, so an
 * answer holds only for the moment it was asked.
 */
#include "Volumes.h"

#ifndef _WIN32
#include <array>
#include <cstring>
#include <filesystem>
#include <mntent.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef _WIN32
std::vector<std::string> userMountPoints()
{
    return {};
}

std::string topFolderOf(const std::string&)
{
    return {};
}

bool onOneFileSystem(const std::string&, const std::string&)
{
    return true;
}

std::string userNumber()
{
    return {};
}

bool isStickyFolder(const std::string&)
{
    return false;
}

bool isOwnFolder(const std::string&)
{
    return false;
}
#else
namespace {
// File systems of the system's own, which never hold a user's files.
constexpr std::array<std::string_view, 22> kSystemKinds = {
    "autofs",      "binfmt_misc", "bpf",        "cgroup",    "cgroup2", "configfs", "debugfs",
    "devpts",      "efivarfs",    "fusectl",    "hugetlbfs", "mqueue",  "nsfs",     "proc",
    "pstore",      "rpc_pipefs",  "securityfs", "selinuxfs", "sysfs",   "tracefs",  "fuse.gvfsd-fuse",
    "fuse.portal",
};

// Compares the whole name, so fuse.portal is left out while another fuse kind, such as fuse.sshfs,
// stays in.
bool isSystemKind(std::string_view kind)
{
    for (std::string_view system : kSystemKinds)
        if (kind == system)
            return true;
    return false;
}

bool statOf(const std::string& path, struct stat& info)
{
    return lstat(path.c_str(), &info) == 0;
}
} // namespace

std::vector<std::string> userMountPoints()
{
    std::vector<std::string> points;
    FILE* mounts = setmntent("/proc/self/mounts", "r");
    if (!mounts)
        return points;
    mntent entry{};
    std::array<char, 4096> buffer{};
    // The entry's strings point into buffer, which the next call overwrites, so the folder is
    // copied into points at once.
    while (getmntent_r(mounts, &entry, buffer.data(), static_cast<int>(buffer.size())))
        if (!isSystemKind(entry.mnt_type))
            points.emplace_back(entry.mnt_dir);
    endmntent(mounts);
    return points;
}

std::string topFolderOf(const std::string& folder)
{
    std::error_code error;
    // Links are resolved first, so that the parents climbed below are the real folders.
    std::filesystem::path at = std::filesystem::canonical(folder, error);
    struct stat here {};
    if (error || !statOf(at.string(), here))
        return {};
    // With /home mounted apart, /home/user/docs climbs to /home and stops, as / is on another
    // device. The root has no relative part, which ends the loop there.
    while (at.has_relative_path()) {
        struct stat above {};
        if (!statOf(at.parent_path().string(), above) || above.st_dev != here.st_dev)
            break;
        at = at.parent_path();
    }
    return at.string();
}

bool onOneFileSystem(const std::string& a, const std::string& b)
{
    struct stat first {
    }, second{};
    // Both lookups must succeed: two failed ones would leave zeroed structures whose devices
    // compare equal.
    return statOf(a, first) && statOf(b, second) && first.st_dev == second.st_dev;
}

std::string userNumber()
{
    return std::to_string(getuid());
}

bool isStickyFolder(const std::string& folder)
{
    struct stat info {};
    return statOf(folder, info) && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0;
}

bool isOwnFolder(const std::string& folder)
{
    struct stat info {};
    return statOf(folder, info) && S_ISDIR(info.st_mode) && info.st_uid == getuid();
}
#endif

} // namespace platform

/*
 * Walks a folder and hands each entry's name and type to a callback, through std::filesystem on
 * Windows and readdir elsewhere. In the readdir branch the type comes from the directory record
 * where it can, and fstatat is called only for links and for records without a type. A lone path
 * skips the walk and is looked up directly.
 */
#include "FolderEntries.h"

#include <filesystem>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace platform {

#ifdef _WIN32
namespace {
namespace fs = std::filesystem;

EntryKind kindOf(fs::file_type type)
{
    switch (type) {
    case fs::file_type::regular:
        return EntryKind::File;
    case fs::file_type::directory:
        return EntryKind::Folder;
    // The library gives none when a status query fails, so such an entry counts as leading
    // nowhere, like a missing one.
    case fs::file_type::not_found:
    case fs::file_type::none:
        return EntryKind::Nowhere;
    default:
        return EntryKind::Special;
    }
}

EntryType typeOf(const fs::directory_entry& entry)
{
    std::error_code error;
    const bool link = entry.is_symlink(error);
    // status() follows the link and symlink_status() does not, so a link to a missing file becomes
    // {Nowhere, true}.
    return {link ? kindOf(entry.status(error).type()) : kindOf(entry.symlink_status(error).type()), link};
}

fs::path hostPath(const std::string& path)
{
    // Going through u8string makes the library read the bytes as UTF-8; a plain std::string would
    // be read in the system's code page on Windows.
    return fs::path(std::u8string(path.begin(), path.end()));
}
} // namespace

bool forEachEntry(const std::string& folder, const std::function<void(const char* name, EntryType type)>& take)
{
    std::error_code error;
    fs::directory_iterator entries(hostPath(folder), error);
    if (error)
        return false;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        const std::u8string name = entries->path().filename().u8string();
        // The pointer is good only during the call, since `name` dies with this round of the loop;
        // a taker that keeps the name must copy it.
        take(reinterpret_cast<const char*>(name.c_str()), typeOf(*entries));
    }
    return true;
}

// The names come with their types on Windows: reading them costs nothing more.
bool forEachEntryName(const std::string& folder, const std::function<void(const char* name)>& take)
{
    return forEachEntry(folder, [&](const char* name, EntryType) { take(name); });
}

EntryType entryTypeOf(const std::string& path)
{
    std::error_code error;
    const fs::directory_entry entry(hostPath(path), error);
    return typeOf(entry);
}
#else
namespace {
bool isDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

EntryKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    return EntryKind::Special;
}

// What the link `name` in the folder `dir` leads to. One that cannot be looked
// through for want of permission is taken for a file: only the system knows more.
EntryKind linkTarget(int dir, const char* name)
{
    struct stat target {};
    // With flags 0 fstatat follows the whole chain of links, so the mode is that of the final
    // target.
    if (fstatat(dir, name, &target, 0) == 0)
        return kindOfMode(target.st_mode);
    // These three errors mean a missing target, a path through something that is no folder, or a
    // loop; another error, such as EACCES, gives File.
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? EntryKind::Nowhere : EntryKind::File;
}

// The entry `name` of the folder `dir` itself, a link not followed.
EntryType typeAt(int dir, const char* name)
{
    struct stat entry {};
    if (fstatat(dir, name, &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return {EntryKind::Nowhere, false};
    if (S_ISLNK(entry.st_mode))
        return {linkTarget(dir, name), true};
    return {kindOfMode(entry.st_mode), false};
}

EntryType typeOf(int dir, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG:
        return {EntryKind::File, false};
    case DT_DIR:
        return {EntryKind::Folder, false};
    case DT_LNK:
        return {linkTarget(dir, entry.d_name), true};
    // Some file systems leave d_type unset, so the entry itself has to be asked.
    case DT_UNKNOWN:
        return typeAt(dir, entry.d_name);
    default:
        return {EntryKind::Special, false};
    }
}
} // namespace

bool forEachEntry(const std::string& folder, const std::function<void(const char* name, EntryType type)>& take)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir))
        if (!isDotOrDotDot(entry->d_name))
            take(entry->d_name, typeOf(dirfd(dir), *entry));
    closedir(dir);
    return true;
}

bool forEachEntryName(const std::string& folder, const std::function<void(const char* name)>& take)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir))
        if (!isDotOrDotDot(entry->d_name))
            take(entry->d_name);
    closedir(dir);
    return true;
}

EntryType entryTypeOf(const std::string& path)
{
    // AT_FDCWD resolves a relative path against the working directory; an absolute path ignores
    // it.
    return typeAt(AT_FDCWD, path.c_str());
}
#endif

} // namespace platform

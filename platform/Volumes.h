#pragma once
// The file systems mounted on this computer and where each begins: a file removed
// on another file system than the user's home Trash goes to a Trash of that file
// system's own, at its top folder.
#include <string>
#include <vector>

namespace platform {

// The top folders of the mounted file systems that can hold the user's files, as
// the system lists them (/proc/self/mounts), without the system's own kinds (proc,
// sysfs, cgroups and the like, and automounts, which a look would mount). Empty
// where the host has no such list.
std::vector<std::string> userMountPoints();

// The top folder of the file system that holds the folder `folder` (which must
// exist): the last folder up from it on the same device. Empty when it cannot be
// told.
std::string topFolderOf(const std::string& folder);

// Whether the entries `a` and `b` (links not followed) lie on one file system;
// false when either cannot be looked at.
bool onOneFileSystem(const std::string& a, const std::string& b);

// The user's number as the system knows it ("1000"); empty where there is none.
std::string userNumber();

// Whether `folder` is a folder, not a link, with the sticky bit: a folder every
// user may write in but only take their own entries from.
bool isStickyFolder(const std::string& folder);

// Whether `folder` is a folder, not a link, that belongs to this user.
bool isOwnFolder(const std::string& folder);

} // namespace platform

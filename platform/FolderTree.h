#pragma once
// Removing an entry for good, a folder with everything in it, without ever
// following a link: a link inside is removed itself, never what it leads to, so
// the removal of a folder cannot reach anything outside it.
#include <filesystem>
#include <system_error>

namespace platform {

// Removes the entry at `path`: a file, a link or a special file itself, a folder
// with its contents first. Stops at the first entry that cannot go and returns its
// reason; what went before it is gone. A missing entry is no failure.
std::error_code removeTree(const std::filesystem::path& path);

// Why entries cannot be removed from the folder `folder` (a read-only file system,
// no permission), or nothing when they can, as far as the system tells before
// trying.
std::error_code removalRefusedIn(const std::filesystem::path& folder);

} // namespace platform

#pragma once
// The names in a folder, read straight from the file system: a folder view lists
// folders of any size, and building a file-information record per entry would
// cost it several times what reading the names does.
#include <functional>
#include <string>

namespace platform {

// Calls `take` with every entry's name in `folder` (a path as the host names it),
// "." and ".." skipped, in the order the file system gives them: files and folders,
// hidden ones too. Names are the host's bytes (UTF-8 on Windows). False when the
// folder cannot be read.
bool forEachEntryName(const std::string& folder, const std::function<void(const char* name)>& take);

} // namespace platform

#pragma once
// Paths in Brambleden are built by concatenation with both "/" and "\" as
// separators; every path goes through here before it reaches the file system.
#include <string>

namespace platform {

// "\" becomes the host's separator; everything else is kept as it is.
std::string nativePath(std::string path);

} // namespace platform

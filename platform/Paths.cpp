#include "Paths.h"

#include <algorithm>

namespace platform {

std::string nativePath(std::string path)
{
#ifndef _WIN32
    std::replace(path.begin(), path.end(), '\\', '/');
#endif
    return path;
}

} // namespace platform

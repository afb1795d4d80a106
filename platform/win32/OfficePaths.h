#pragma once
// Where Microsoft Office's programs are installed on an Italian Windows, newest
// version first. Plain C++, so that it is checked on every system.
#include "../ShellOpen.h"

#include <string>
#include <vector>

namespace platform::win32 {
std::vector<std::string> officeProgramPaths(OfficeProgram program);
} // namespace platform::win32

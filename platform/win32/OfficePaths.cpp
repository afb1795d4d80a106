/*
 * Lists one candidate path per Office version folder; whether a file exists there is left to the
 * caller.
 */
#include "OfficePaths.h"

namespace platform::win32 {

std::vector<std::string> officeProgramPaths(OfficeProgram program)
{
    // Indexed by the enum's value, so the order must follow OfficeProgram.
    static const char* const executable[] = {"Winword.exe", "Excel.exe", "Powerpnt.exe"};
    std::vector<std::string> paths;
    for (const char* version : {"Office12", "Office11", "Office10"})
        paths.push_back(std::string("C:\\Programmi\\Microsoft Office\\") + version + "\\" +
                        executable[static_cast<int>(program)]);
    return paths;
}

} // namespace platform::win32

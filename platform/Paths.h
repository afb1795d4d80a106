#pragma once
// Paths in Brambleden are built by concatenation with both "/" and "\" as
// separators; every path goes through here before it reaches the file system.
#include <string>

namespace platform {

// "\" becomes the host's separator; everything else is kept as it is.
std::string nativePath(std::string path);

// A path that is either one the desktop built or one as the host's file system
// names it (where a name read from a folder may hold a "\"): taken as it stands
// when it names an entry, else through nativePath().
std::string existingOrNativePath(const std::string& path);

// A path on a Windows drive: a letter, ":" and a separator ("C:\Windows\notepad.exe").
bool isWindowsDrivePath(const std::string& path);

// The name of a Windows program: it ends in ".exe", in any case ("SETUP.EXE").
bool namesWindowsProgram(const std::string& path);

} // namespace platform

#pragma once
// Paths in Brambleden are built by concatenation with both "/" and "\" as
// separators; every path goes through here before it reaches the file system.
#include <string>

namespace platform {

// "\" becomes the host's separator; everything else is kept as it is.
std::string nativePath(std::string path);

// A path on a Windows drive: a letter, ":" and a separator ("C:\Windows\notepad.exe").
bool isWindowsDrivePath(const std::string& path);

// The name of a Windows program: it ends in ".exe", in any case ("SETUP.EXE").
bool namesWindowsProgram(const std::string& path);

} // namespace platform

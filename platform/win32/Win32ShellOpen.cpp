#include "../Paths.h"
#include "OfficePaths.h"
#include "Win32Backends.h"

#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::win32 {

bool Win32ShellOpen::open(const std::string& path)
{
    // The shell decides between starting a program and opening a document. A
    // missing file is left out beforehand: the shell could answer it with a
    // message box of its own, and the caller is to decide whether to tell.
    const std::string file = nativePath(path);
    if (GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    // Values above 32 mean success.
    constexpr INT_PTR kLastShellError = 32;
    const auto result = ShellExecuteA(nullptr, "open", file.c_str(), "", nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

namespace {
// The extension with its dot, in lower case; "" when the name has none.
std::string extensionOf(const std::string& file)
{
    const std::size_t dot = file.find_last_of('.');
    const std::size_t separator = file.find_last_of("\\/");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return {};
    std::string extension = file.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

DocumentKind kindOf(const std::string& extension)
{
    static const std::array<const char*, 2> html{".html", ".htm"};
    static const std::array<const char*, 6> pictures{".png", ".jpg", ".jpeg", ".bmp", ".gif", ".webp"};
    const auto among = [&](const auto& list) { return std::find(list.begin(), list.end(), extension) != list.end(); };
    if (among(html))
        return DocumentKind::Html;
    if (among(pictures))
        return DocumentKind::Picture;
    return extension == ".txt" || extension == ".log" ? DocumentKind::Text : DocumentKind::Other;
}

// What the registry's association for the extension says, "" when there is none.
std::string associated(const std::string& extension, ASSOCSTR what)
{
    std::array<char, MAX_PATH> text{};
    DWORD size = text.size();
    if (AssocQueryStringA(ASSOCF_NOTRUNCATE, what, extension.c_str(), "open", text.data(), &size) != S_OK)
        return {};
    return text.data();
}
} // namespace

DocumentType Win32ShellOpen::documentType(const std::string& path)
{
    const std::string file = nativePath(path);
    if (GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES)
        return {};
    const std::string extension = extensionOf(file);
    if (extension.empty())
        return {};
    return {.kind = kindOf(extension),
            .hasProgram = !associated(extension, ASSOCSTR_COMMAND).empty(),
            .description = associated(extension, ASSOCSTR_FRIENDLYDOCNAME)};
}

void Win32ShellOpen::startOffice(OfficeProgram program)
{
    // Every version is tried, newest first; at most the installed ones start.
    for (const std::string& path : officeProgramPaths(program))
        open(path);
}

} // namespace platform::win32

/*
 * Sorts a host file into document or program by its status and first bytes, and lets the user's
 * answer decide what opening a program does.
 */
#include "ProgramFile.h"

#include "base/core/HostBytes.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

#ifndef _WIN32
namespace {

// Split in two because a hex escape takes in every hex digit after it: joined, the E would become
// part of the number.
constexpr std::string_view kElfMagic = "\x7f"
                                       "ELF";
constexpr std::string_view kInterpreterLine = "#!";

constexpr fs::perms kAnyExecute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

bool beginsAsProgram(const fs::path& file)
{
    std::array<char, kElfMagic.size()> start{};
    std::ifstream in(file, std::ios::binary);
    in.read(start.data(), start.size());
    // Only the bytes read count, so an unreadable or empty file gives an empty head and is no
    // program.
    const std::string_view head(start.data(), static_cast<std::size_t>(in.gcount()));
    return head.starts_with(kElfMagic) || head.starts_with(kInterpreterLine);
}
} // namespace
#endif

bool isProgramFile(const QString& pathOnHost)
{
#ifdef _WIN32
    (void)pathOnHost;
    return false;
#else
    const fs::path file = hostFsPath(pathOnHost);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // The content is tested last, so only a regular file with an execute bit is opened.
    return !error && fs::is_regular_file(status) && (status.permissions() & kAnyExecute) != fs::perms::none &&
           beginsAsProgram(file);
#endif
}

HostOpening hostOpening(const QString& pathOnHost, const AskRun& ask)
{
    if (!isProgramFile(pathOnHost))
        return HostOpening::Document;
    switch (ask(shownName(fromHostFsPath(hostFsPath(pathOnHost).filename())))) {
    case RunChoice::Run:
        return HostOpening::Program;
    case RunChoice::Open:
        return HostOpening::Document;
    case RunChoice::Cancel:
        break;
    }
    return HostOpening::Nothing;
}

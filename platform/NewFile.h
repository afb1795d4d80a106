#pragma once
// A small file made whole under a name nothing holds yet: two writers racing for
// one name never share it, and a write that fails leaves no file behind.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// Creates `path` with `bytes` as its content, readable and writable by the user
// alone. std::errc::file_exists when an entry of that name exists (a dangling link
// too), else the system's error of any step that failed.
std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace platform

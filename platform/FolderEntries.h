#pragma once
// The names in a folder, read straight from the file system, each with what it
// is: a folder view lists folders of any size, and building a file-information
// record per entry would cost it several times what reading the names does. The
// kind comes with the name on the file systems that keep it in the folder; only a
// link, or an entry of a file system that does not, costs a look of its own.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// What an entry is. A link is what it leads to; one that leads to nothing that
// exists (or to a loop of links) leads nowhere.
enum class EntryKind : std::uint8_t { File, Folder, Special, Nowhere };

// One byte, so that a listing's record of each entry grows by no more.
struct EntryType {
    constexpr EntryType(EntryKind k = EntryKind::File, bool isLink = false) : kind(k), link(isLink) {}
    EntryKind kind : 4;
    bool link : 1; // the entry is a link, whatever it leads to
    friend bool operator==(EntryType, EntryType) = default;
};
static_assert(sizeof(EntryType) == 1);

// Calls `take` with every entry's name and type in `folder` (a path as the host
// names it), "." and ".." skipped, in the order the file system gives them: files
// and folders, hidden ones too. Names are the host's bytes (UTF-8 on Windows).
// False when the folder cannot be read.
bool forEachEntry(const std::string& folder, const std::function<void(const char* name, EntryType type)>& take);

// The same with the names alone, for a reader that needs no more.
bool forEachEntryName(const std::string& folder, const std::function<void(const char* name)>& take);

// The type of the entry at `path` as it is now; a missing entry leads nowhere.
EntryType entryTypeOf(const std::string& path);

} // namespace platform

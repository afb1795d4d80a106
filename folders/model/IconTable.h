#pragma once
// Which picture a folder entry gets: a folder's (a link to a folder too), else one
// chosen by the end of the file's name; and which names open in the Album. Both
// folder windows and the Trash use this one table.
#include "platform/FolderEntries.h"

#include <QString>

#include <cstdint>

enum class Icon : std::uint8_t {
    Folder,
    Text,
    Picture,
    WordProcessor,
    Spreadsheet,
    Presentation,
    Pdf,
    Html,
    Archive,
    Audio,
    Video,
    Unknown,
};
inline constexpr int kIconKinds = static_cast<int>(Icon::Unknown) + 1;

// A folder's icon for a folder, whatever its name; for anything else the last four
// characters of the name (the whole name when shorter), compared case-sensitively
// against the table; the first match wins.
Icon iconFor(const QString& name, platform::EntryType type = {});

// What a screen reader says an entry is, after its name: "folder", "link to a
// file" and so on.
QString kindName(platform::EntryType type);

// The icon picture's file name in the Icons folder ("folder.png").
QString iconFileName(Icon icon);

// Whether a path ends (case-sensitively) in ".jpg", ".bmp" or ".png": such files
// are shown by the Album instead of the host's opener.
bool isAlbumPicture(const QString& path);
